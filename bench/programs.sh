# Sourced by the scripts that set the app against the minimal SDL program: with `build` naming the
# build directory, sets `app` and `floor` to the two programs and stops when either is not built.
app=$build/frontend/desktop/soroban
floor=$build/bench/minimal_window
for program in "$app" "$floor"; do
    [ -x "$program" ] || { echo "$(basename "$0"): $program is not built" >&2; exit 1; }
done
