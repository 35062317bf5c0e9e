# The two commands of the README: `make play` and `make test`.
# Each installs whatever Debian packages are missing, then configures and builds.

PACKAGES := build-essential cmake pkg-config libsdl2-dev libpng-dev hershey-fonts-data \
            console-setup-linux googletest libgtest-dev libbenchmark-dev clang clang-format \
            libclang-rt-14-dev libx11-dev libxtst-dev libxdamage-dev xvfb xdotool x11-utils xfonts-base libfaketime sox \
            ccache desktop-file-utils appstream libxml2-utils lintian devscripts fakeroot dpkg-dev file man-db
# The browser build's compiler, and the browser its page test drives.
WEB_PACKAGES := emscripten
WEB_TEST_PACKAGES := chromium
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
DEB_BUILD := build-deb
WEB_BUILD := build-web
# Emscripten's tools find their node modules here on Debian.
WEB_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: all deps web-deps web-test-deps build build-asan web play install deb test test-release \
        test-asan test-fuzz test-package test-web bench format format-check clean

all: build

# Installs whichever of PACKAGES are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

web-deps: deps
	$(call install_missing,$(WEB_PACKAGES))

# npm comes with some builds of node; Debian's node has it as a package of its own.
web-test-deps: web-deps
	$(call install_missing,$(WEB_TEST_PACKAGES) $(if $(shell command -v npm),,npm))

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZENO_SANITIZE=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The game as one HTML page, build-web/zenosphere.html. The font converter
# runs on this machine, so it comes from the native build folder.
$(WEB_BUILD)/CMakeCache.txt: | $(BUILD)/CMakeCache.txt
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DZENO_FONTGEN=$(abspath $(BUILD))/zeno_fontgen

web: web-deps $(BUILD)/CMakeCache.txt $(WEB_BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zeno_fontgen
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@ls -l $(WEB_BUILD)/zenosphere.html

tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

# The page in headless Chromium against the headless runner.
test-web: web web-test-deps build tests/web/node_modules/.package-lock.json
	node tests/web/page_test.mjs $(WEB_BUILD)/zenosphere.html $(BUILD)/zenosphere-headless

play: build
	$(BUILD)/zenosphere

test-release: build format-check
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

# The Debian package: an optimised build (-O2) without the tests, laid out for /usr
# with the game in /usr/games, packed by CPack.
$(DEB_BUILD)/CMakeCache.txt:
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENO_TESTS=OFF -DZENO_PACKAGE=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr

deb: deps $(DEB_BUILD)/CMakeCache.txt
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# The package unpacked and checked (validators, lintian, hardening-check).
test-package: deb
	cd $(DEB_BUILD) && ctest --output-on-failure

# The game under /usr/local (bin/, share/), stripped; DESTDIR=... stages it.
install: build
	cmake --install $(BUILD) --strip

test: test-release test-asan test-fuzz test-package test-web

bench: build
	$(BUILD)/zeno_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# The tree as `make format` leaves it (a few seconds).
format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD) $(WEB_BUILD)
