#!/usr/bin/env bash
# A job kept in a file, by keyboard: the information screen, the catch test,
# the speed (handed on to the rate), the area (closed again) and the rate are
# filled, Print Report saved through the editor's Save As (A), Ctrl+S on the
# main menu saves the job through the Save As dialog, and every window is
# closed: the job was just saved, so no question comes. Started again with
# the file on its command line, the screens that were open open again, the
# title names the file, and Print Report saved once more (B) is byte for byte
# A. Also: --version, and a job file that cannot be opened at start. Leaves
# the Job menu open as job-menu.png (copied by hand to docs/).
source "$(dirname "$0")/lib.sh"
# A step that fails without a message of its own (a window that could not
# take the focus) still says where the walk stopped.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
PROGRAM=$1
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
e2e_start_x "$2/job"
job_name="March boom 2"
job="$ARTIFACTS/$job_name.zelkjob"
report_a="$ARTIFACTS/report-before"
report_b="$ARTIFACTS/report-after"
rm -f "$job" "$report_a.txt" "$report_b.txt"
: >"$ARTIFACTS/program.log"

# start_with ARG...: the program with its command line.
start_with() {
    "$PROGRAM" "$@" >>"$ARTIFACTS/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
}

# fill VALUE...: types each value and Tabs on; "-" Tabs over a field.
fill() {
    local value
    for value in "$@"; do
        [[ "$value" != "-" ]] && type_text "$value"
        keys Tab
    done
}

# calculated: the space bar presses the focused "Calculate"; no entry error.
calculated() {
    keys space
    sleep 0.4
    if xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1; then
        fail "$1: an entry was refused"
    fi
}

# next_entry KEY TITLE: as in the keyboard walk, KEY moves the menu's
# selection and opens the screen titled TITLE, which becomes SCREEN.
next_entry() {
    focus_window "$menu"
    keys "$1"
    SCREEN=$(wait_window "$2")
    focus_window "$SCREEN"
}

# print_and_save FILE: Print Report (End in the menu), then the editor's
# Save As (File, fourth item) with FILE typed without an extension.
print_and_save() {
    focus_window "$menu"
    keys End
    local editor dialog
    editor=$(wait_window "Document - Text Editor")
    focus_window "$editor"
    keys alt+f Down Down Down Return
    dialog=$(wait_window "Save As")
    focus_window "$dialog"
    keys ctrl+a
    type_text "$1"
    keys Return
    wait_window "$1.txt- Text Editor" >/dev/null
}

# close_everything: every window, one by one; a question would be a fault.
close_everything() {
    local id i
    for i in $(seq 1 40); do
        if xdotool search --onlyvisible --name '^Save Job$' >/dev/null 2>&1; then
            fail "ending the program asked to save a job that was just saved"
        fi
        id=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1 || true)
        [[ -z "$id" ]] && return 0
        close_window "$id"
    done
    fail "windows were still open after 40 closes"
}

# --version prints the project's version and ends at once.
version=$(sed -nE 's/^project\(zelk VERSION ([0-9.]+) .*/\1/p' "$SOURCE/CMakeLists.txt")
printed=$("$PROGRAM" --version) || fail "--version did not end with status 0"
[[ "$printed" == *" $version" ]] || fail "--version printed '$printed', not version $version"

start_with
menu=$(wait_window "Menu - Metric")
focus_window "$menu"
sleep 0.5

next_entry Home "Infomation - Metric"
fill "Example Turf Care" "12 Green Lane" - "Springfield" "OH" "44101" "555 0100" \
    "2026-03-14" "A. Operator" "L-2231" "Fairway Mix" "Dry morning."

next_entry Down "Nozzle Uniformity Calculator - Metric"
fill 10 30 3 500 520 480 450 560 - - - - - - - - - - - - -
calculated nozzle-uniformity

# The speed goes on to the rate screen, which it creates hidden.
next_entry Down "Speed Calculator - Metric"
fill 50 15
calculated speed

# The area is calculated and closed: its lines go into the record, and its
# texts are remembered, not shown.
next_entry Down "Area - Metric"
keys Down Down Down Down Down Down Tab
fill 10 20 5
calculated area
close_window "$SCREEN"
wait_no_window "Area - Metric"

# The rate: the spacing, then past "Calculate" to the flow; back to it.
next_entry Down "Calibration Rate - Metric"
type_text 50
keys Tab Tab
fill 1.5
keys shift+Tab shift+Tab
calculated rate

print_and_save "$report_a"

# No file yet: Save Job asks for one; ".zelkjob" is added to the name.
focus_window "$menu"
keys ctrl+s
dialog=$(wait_window "Save As")
focus_window "$dialog"
keys ctrl+a
type_text "$ARTIFACTS/$job_name"
keys Return
menu=$(wait_window "Menu - Metric - $job_name.zelkjob")
[[ -s "$job" ]] || fail "no job file at $job"
grep -q '"format": *"zelk-job"' "$job" || fail "the file is not a job file"

if grep -iE 'error|fatal' "$ARTIFACTS/program.log"; then fail "the program reported errors"; fi
close_everything
wait_exit 5

# Again, with the job on the command line.
start_with "$job"
menu=$(wait_window "Menu - Metric - $job_name.zelkjob")
for title in "Infomation - Metric" "Nozzle Uniformity Calculator - Metric" \
    "Speed Calculator - Metric" "Calibration Rate - Metric"; do
    wait_window "$title" >/dev/null
done
if xdotool search --onlyvisible --name '^Area - Metric$' >/dev/null 2>&1; then
    fail "the area screen was closed when the job was saved, yet it opened"
fi
sleep 0.3
screenshot reopened

# The Job menu, open over the main menu: the picture is the menu's window
# and the menu below its bar.
focus_window "$menu"
keys alt+j
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$menu")"
top=$((Y > 40 ? Y - 40 : 0))
import -window root -crop "$((WIDTH + 20))x$((HEIGHT + Y - top + 10))+$((X > 10 ? X - 10 : 0))+$top" \
    "$ARTIFACTS/job-menu.png"
# The first Escape closes the menu, the second leaves the menu bar.
keys Escape Escape

print_and_save "$report_b"
cmp "$report_a.txt" "$report_b.txt" ||
    fail "the report after opening the job differs from the one before saving it"
grep -qF "Company Name - Example Turf Care" "$report_b.txt" || fail "the report lacks the company"
grep -qF "km/h - 12" "$report_b.txt" || fail "the report lacks the speed"

if grep -iE 'error|fatal' "$ARTIFACTS/program.log"; then fail "the program reported errors"; fi
close_everything
wait_exit 5

# A job that cannot be opened at start: the message, then an empty job.
start_with /nonexistent.zelkjob
box=$(wait_window "Open Job")
screenshot open-job-refused
focus_window "$box"
keys Return
wait_no_window "Open Job"
menu=$(wait_window "Menu - Metric")
if xdotool search --onlyvisible --name ' - Metric$' | grep -vx "$menu" >/dev/null; then
    fail "a screen opened with the refused job"
fi
close_everything
wait_exit 5
echo "e2e job: passed"
