# Sourced by the make-*.sh scripts: builds one of the asset generators in Release and runs it into a
# fresh staging folder, so a failed run leaves the committed files untouched and an entry dropped
# from a generator's table does not linger. Sets `staging` (removed on exit).
# Usage: run_generator CMAKE_TARGET BINARY_PATH_IN_BUILD BUILD_DIR
run_generator() {
    local target="$1" binary="$2" build="$3"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRANKSTER_TESTS=OFF -DPRANKSTER_BENCH=OFF >/dev/null
    cmake --build "$build" --target "$target" -j"$(nproc)" >/dev/null
    staging="$(mktemp -d)"
    trap 'rm -rf "$staging"' EXIT
    "$build/$binary" "$staging"
}
