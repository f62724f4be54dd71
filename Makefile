# The two commands of the README: `make play` and `make test`.
#
# Each installs the Debian packages it needs that are missing (as root), or prints
# the exact apt-get line to run (as anyone else), then configures and builds.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# How long `make fuzz` runs each fuzz target (CI runs them shorter).
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)
ARGS       ?=

# Debian packages: compiler and build tools, libraries, and the window tests' X tools.
PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev zlib1g-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth xdotool x11-apps python3
# For `make fuzz` only: clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_TARGETS  := hole_file key_file saved_game
FUZZ_FLAGS    := -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer \
                 -fno-sanitize-recover=undefined

.PHONY: all deps fuzz-deps need build play test test-asan fuzz bench clean

all: build

deps:
	@$(MAKE) --no-print-directory need NEED="$(PACKAGES)"

fuzz-deps:
	@$(MAKE) --no-print-directory need NEED="$(FUZZ_PACKAGES)"

# Installs the packages of $(NEED) that are missing, or says how.
need:
	@missing=""; \
	for p in $(NEED); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Some packages this project needs are missing. Run:"; \
	    echo "  sudo apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOLF_WERROR=$(WERROR)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/golf320 $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGOLF_SANITIZE=ON \
	  -DGOLF_BENCHMARKS=OFF -DGOLF_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The fuzz targets of tests/fuzz under libFuzzer, each for $(FUZZ_SECONDS) seconds,
# starting from their seeds and the corpus of earlier runs in $(FUZZ_BUILD)/corpus.
fuzz: deps fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DGOLF_FUZZ=ON -DGOLF_BENCHMARKS=OFF -DGOLF_WERROR=$(WERROR) \
	  "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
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
	$(BUILD)/bench/swing_pace
	bench/swing-cpu $(BUILD)/golf320

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
