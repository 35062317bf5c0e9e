# Debian's hardening flags, on every build but the sanitizer and fuzzing ones
# (their runtimes bring their own checks): a stack protector, the fortified
# libc calls where the code is optimised, full RELRO with immediate binding,
# and position-independent executables.
include(CheckCXXSourceCompiles)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)

# Level 3 also checks the calls whose buffer sizes are known only at run time
# (the saved game's reads among them); level 2 where the compiler cannot.
# _FORTIFY_SOURCE needs the optimiser: without it glibc warns, and -Werror stops.
check_cxx_source_compiles(
  "int main() { char b[4]; return __builtin_dynamic_object_size(b, 0) != 4; }"
  ZENO_HAS_DYNAMIC_OBJECT_SIZE)
if(ZENO_HAS_DYNAMIC_OBJECT_SIZE)
  set(ZENO_FORTIFY_LEVEL 3)
else()
  set(ZENO_FORTIFY_LEVEL 2)
endif()
add_compile_definitions(
  $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=${ZENO_FORTIFY_LEVEL}>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
