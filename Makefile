# SPDX-License-Identifier: GPL-3.0-or-later
# The commands of the README: `make play`, `make test`, `make install`, `make deb`.
#
# The front door to the build: each target installs the Debian packages it needs
# that are missing (as root), or prints the exact apt-get line to run (as anyone
# else), then configures and builds with one of the CMake presets of
# CMakePresets.json (default, play, sanitizers, fuzz, web), which an IDE or
# another system uses without this file.
# Playing needs only the compiler, CMake and the libraries; the tests' packages
# come with `make test`.
# `make web` builds the game's web page, `make serve-web` serves it to try.

BUILD      ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD  ?= build-web
# Where `make serve-web` serves the page, on this machine only.
WEB_PORT   ?= 8320
FUZZ_BUILD ?= build-fuzz
# How long `make fuzz` runs each fuzz target (CI runs them shorter).
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)
ARGS       ?=
PREFIX     ?= /usr/local
DESTDIR    ?=

# Debian packages: what building and playing need (compiler, build tools, the
# libraries), then what the tests add: GoogleTest and Benchmark, the window tests'
# X tools (and the X libraries the key-latency benchmark presses keys and reads
# pixels with), and the install and package tests' checkers. A package needs
# dpkg-shlibdeps, from dpkg-dev.
PLAY_PACKAGES := cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev \
                 xvfb xauth xdotool x11-apps x11-utils openbox libx11-dev libxext-dev \
                 libxtst-dev python3 clang-format \
                 dpkg-dev lintian desktop-file-utils appstream man-db
DEB_PACKAGES  := dpkg-dev
# For `make fuzz` only: clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_TARGETS  := hole_file green_file key_file key_link saved_game top_ten course_source
# For the web page (`make web`) and its test in a real browser (`make test`):
# Emscripten and Chromium, without the many packages a desktop browser recommends.
WEB_PACKAGES  := emscripten chromium
# Debian's Emscripten runs its JavaScript tools on the machine's Node.js, which finds
# Debian's own modules (acorn) only when told where they are.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}

.PHONY: all deps play-deps deb-deps fuzz-deps test-deps need build programs play test \
        test-asan web web-page serve-web fuzz fuzz-run bench install uninstall deb clean

all: build

play-deps:
	@$(MAKE) --no-print-directory need NEED="$(PLAY_PACKAGES)"

deps:
	@$(MAKE) --no-print-directory need NEED="$(PLAY_PACKAGES) $(TEST_PACKAGES)"

deb-deps:
	@$(MAKE) --no-print-directory need NEED="$(PLAY_PACKAGES) $(DEB_PACKAGES)"

fuzz-deps:
	@$(MAKE) --no-print-directory need NEED="$(FUZZ_PACKAGES)"

# Everything `make test` can use. Run as root it installs Emscripten and Chromium
# too; run as anyone else it says how, and the browser test is skipped without them.
test-deps: deps
	@$(MAKE) --no-print-directory need NEED="$(WEB_PACKAGES)" RECOMMENDS=no OPTIONAL=yes \
	  WHY="The browser test is skipped without them."

# Installs the packages of $(NEED) that are missing, or says how (and fails, unless
# they are OPTIONAL).
need:
	@missing=""; \
	for p in $(NEED); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
	      $(if $(filter no,$(RECOMMENDS)),--no-install-recommends) $$missing; \
	  else \
	    echo "Some packages this project $(if $(OPTIONAL),can use,needs) are missing. Run:"; \
	    echo "  sudo apt-get install$(if $(filter no,$(RECOMMENDS)), --no-install-recommends)$$missing"; \
	    $(if $(WHY),echo "$(WHY)";) \
	    $(if $(OPTIONAL),true,exit 1); \
	  fi; \
	fi

# CI's build carries line tables rather than full debugging information: a quarter
# less compile time, and its failures still point at their lines.
CI_FLAGS  := $(if $(CI),"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
CONFIGURE := cmake --preset default -B $(BUILD) -DGOLF_WERROR=$(WERROR) $(CI_FLAGS)

# The whole build with the tests and benchmarks. A build folder first made by
# `make play` (without them) takes them on here, keeping what it has built.
build: deps
	@if ! grep -qs '^GOLF_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	    ! grep -qs '^GOLF_BENCHMARKS:BOOL=ON' $(BUILD)/CMakeCache.txt; then \
	  $(CONFIGURE) -DGOLF_TESTS=ON -DGOLF_BENCHMARKS=ON; \
	fi
	cmake --build $(BUILD) -j $(JOBS)

# The programs and what installing them takes, and no tests: in a fresh build
# folder configured without GoogleTest and Benchmark, or in one that has them. The
# build's own output goes to $(BUILD)/programs.log, shown only when it fails.
programs: play-deps
	@echo "Building golf320, golf640, golfcourse and the course in $(BUILD)/ (details in $(BUILD)/programs.log)"
	@mkdir -p $(BUILD)
	@{ if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD); \
	   else cmake --preset play -B $(BUILD) -DGOLF_WERROR=$(WERROR) $(CI_FLAGS); fi; } >$(BUILD)/programs.log 2>&1 && \
	 MAKEFLAGS= cmake --build $(BUILD) -j $(JOBS) --target programs >>$(BUILD)/programs.log 2>&1 \
	 || { tail -n 40 $(BUILD)/programs.log; echo "The build failed; all of it is in $(BUILD)/programs.log"; exit 1; }

play: programs
	./$(BUILD)/golf320 $(ARGS)

test: build test-deps
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Installs into $(DESTDIR)$(PREFIX): the programs in bin/, the course in
# share/merlow-golf/course, manual pages, desktop entries, icons and metainfo. The
# list of what went where is kept as $(BUILD)/installed_files.txt, which `make
# uninstall` (with the same DESTDIR) removes again. It is a copy of CMake's
# install_manifest.txt, which every later install into the build folder writes
# anew: `make deb` and the package test too, with the package's paths.
INSTALLED := $(BUILD)/installed_files.txt

install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	cp $(BUILD)/install_manifest.txt $(INSTALLED)

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(INSTALLED) -DPACKAGE=merlow-golf \
	  -P cmake/Uninstall.cmake

# The Debian package, into $(BUILD)/package/.
deb: deb-deps programs
	cd $(BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD)/package
	@ls $(BUILD)/package/*.deb

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer; the browser
# test, whose game is compiled for the web, runs in `make test` only. Built with
# clang, which compiles the sanitized tests in about half the time g++ takes, and
# with the fuzz targets linked for libFuzzer, so that this one build also fuzzes
# (`make fuzz-run FUZZ_BUILD=$(ASAN_BUILD)`, as CI does). The game and the tools
# are built with -O1, as the sanitizers advise, which plays the course tool's
# checks and the whole rounds several times faster than -O0, and with line tables
# for the sanitizers' reports rather than full debugging information (a fifth of
# the compile time); the tests' own code stays unoptimised (tests/CMakeLists.txt). A folder first made with another
# compiler is made again.
test-asan: deps fuzz-deps
	@grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' $(ASAN_BUILD)/CMakeCache.txt || rm -rf $(ASAN_BUILD)
	cmake --preset sanitizers -B $(ASAN_BUILD) -DGOLF_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE browser

# The web page in $(WEB_BUILD): index.html, golf.js, golf.wasm and golf.data (the
# course of the native build, which is built first).
web: build
	@$(MAKE) --no-print-directory need NEED=emscripten RECOMMENDS=no
	@$(MAKE) --no-print-directory web-page

# The page alone, from the course of the native build in $(BUILD) as it is (the
# browser test builds it so).
web-page:
	@command -v emcmake >/dev/null || { echo "make web-page needs Emscripten: make web installs it when run as root"; exit 1; }
	$(EMSCRIPTEN_ENV) cmake --preset web -B $(WEB_BUILD) \
	  -DGOLF_COURSE_DIR=$(abspath $(BUILD))/course -DGOLF_WERROR=$(WERROR) >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@cd $(WEB_BUILD) && wc -c index.html page.js golf.js golf.wasm golf.data sw.js manifest.webmanifest icon-192.png icon-512.png | sed 's/^/  /'

serve-web: web
	@echo "The game's page: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C to stop)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)

# The fuzz targets of tests/fuzz under libFuzzer, each for $(FUZZ_SECONDS) seconds,
# starting from their seeds and the corpus of earlier runs in $(FUZZ_BUILD)/corpus.
# `make fuzz` builds them optimised in $(FUZZ_BUILD); `make fuzz-run` runs those of
# a build already made (FUZZ_BUILD=$(ASAN_BUILD) after `make test-asan`).
fuzz: deps fuzz-deps
	cmake --preset fuzz -B $(FUZZ_BUILD) -DGOLF_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@$(MAKE) --no-print-directory fuzz-run

fuzz-run:
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s" && \
	  $(FUZZ_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$t tests/fuzz/seeds/$$t \
	    || exit 1; \
	done

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	bench/idle-cpu $(BUILD)/golf320 title
	bench/idle-cpu $(BUILD)/golf320 hole
	bench/idle-cpu $(BUILD)/golf320 range
	bench/latency $(BUILD)/golf320
	$(BUILD)/bench/swing_pace
	$(BUILD)/bench/flag_pace
	bench/swing-cpu $(BUILD)/golf320
	bench/round $(BUILD)/golf320

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
