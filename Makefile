# Front door of the project. `make run` and `make test` install what is missing first.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD = build/$(PRESET)

.PHONY: deps configure build run test bench test-asan test-tsan test-clang clean format check-format check-deps

deps:
	@scripts/deps

configure:
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds quietly (the build's output shows only when it fails), then runs the game with $(ARGS),
# e.g. make run ARGS="--levels 10".
run: deps configure
	@cmake --build $(BUILD) -j $(JOBS) --target therapist >$(BUILD)/run-build.log 2>&1 || { cat $(BUILD)/run-build.log; exit 1; }
	@$(BUILD)/app/therapist $(ARGS)

test: deps build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: deps
	@$(MAKE) --no-print-directory build PRESET=release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

test-asan: deps
	@$(MAKE) --no-print-directory test PRESET=asan-ubsan

# ThreadSanitizer over the test programs whose code runs threads (the engine core's main-thread queue,
# tasks, thread-safe events and log; the console's capture and member scan; the country lookup's
# HTTP client), not the whole suite: a full TSan build would add a whole build to CI for code that
# runs on the main thread alone. docs/ARCHITECTURE.md says why these.
TSAN_TESTS = engine/core/engine_core_tests console/console_tests services/country/services_country_tests
test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target $(notdir $(TSAN_TESTS))
	@for t in $(TSAN_TESTS); do \
		echo "== $$t"; \
		THERAPIST_CONTENT=$(CURDIR)/content TSAN_OPTIONS="halt_on_error=1 $(TSAN_OPTIONS)" \
			build/tsan/$$t --gtest_brief=1 || exit 1; \
	done

test-clang: deps
	@$(MAKE) --no-print-directory test PRESET=clang

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming each file, when a tracked source is not formatted as .clang-format says.
check-format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

# Fails, with file and line, on an include against the layers or the declared modules, or a module cycle.
check-deps: configure
	@scripts/check_deps $(BUILD)

clean:
	rm -rf build
