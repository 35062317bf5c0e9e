# The two commands of the README: `make play` and `make test`.
# Each installs whatever Debian packages are missing, then configures and builds.

PACKAGES := build-essential cmake pkg-config libsdl2-dev libpng-dev hershey-fonts-data \
            console-setup-linux googletest libgtest-dev libbenchmark-dev clang \
            libclang-rt-14-dev libx11-dev libxtst-dev libxdamage-dev xvfb xdotool x11-utils xfonts-base libfaketime sox \
            ccache
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz

.PHONY: all deps build build-asan play test test-release test-asan test-fuzz bench format clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZENO_SANITIZE=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	$(BUILD)/zenosphere

test-release: build
	./tools/check-no-sdl.sh
	./tools/check-layers.sh
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -LE real-window

$(FUZZ_BUILD)/CMakeCache.txt:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZENO_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++

# Bounded libFuzzer runs under the sanitizers: the saved game's check alone,
# then the restore and a few turns of play. Each prints the inputs it ran.
test-fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target zeno_save_check_fuzz zeno_restore_play_fuzz \
	  zenosphere-headless
	cd $(FUZZ_BUILD) && { ctest --output-on-failure --verbose >fuzz.log 2>&1; status=$$?; \
	  grep -E '(Test +#|seeds:|Done [0-9]+ runs|restored|tests passed)' fuzz.log; \
	  [ $$status -eq 0 ] || tail -n 60 fuzz.log; exit $$status; }

test: test-release test-asan test-fuzz

bench: build
	$(BUILD)/zeno_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
