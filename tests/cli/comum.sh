# What every command-line test script shares: the program under test ($1), a temporary folder
# removed at the end, and a failure counter. Sourced by the scripts.
set -u
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
falha() {
    echo "FALHOU: $1"
    failures=$((failures + 1))
}
