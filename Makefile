# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build configure bootstrap bench clean

bootstrap:
	@scripts/bootstrap

# CI machines (CI set, as CI services do) keep line tables only: a third less
# compile time, and a backtrace still names file and line.
DEBUG_INFO ?= $(if $(CI),-g1,-g)

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $(DEBUG_INFO) -DNDEBUG" >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and the files it reads beside it, not the test programs: those
# are built by `make test` (and `make build`).
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target norvanta
	@$(BUILD_DIR)/bin/norvanta

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure --timeout 600 -j $(JOBS)

# The benchmarks that open windows draw on Qt's offscreen platform, as the
# tests do, so that they run on a machine without a display.
bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/*_bench; do QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $$b; done

clean:
	@rm -rf $(BUILD_DIR)
