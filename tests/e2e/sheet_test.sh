#!/usr/bin/env bash
# A sprayer's record by keyboard: the company, a catch test calculated, its
# history opened with History… (pictured as history.png, Escape closes it),
# then Export Calibration Sheet… from the Job menu through the real save
# dialog. The sheet is one page holding the company, the average and the
# catch test, and is left as sheet-1.png beside the screenshots.
source "$(dirname "$0")/lib.sh"
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
PROGRAM=$1
e2e_start_x "$2/sheet"
sheet="$ARTIFACTS/sheet"
rm -f "$sheet.pdf" "$ARTIFACTS"/sheet-*.png
e2e_start_program "$PROGRAM"

# fill VALUE...: types each value and Tabs on; "-" Tabs over a field.
fill() {
    local value
    for value in "$@"; do
        [[ "$value" != "-" ]] && type_text "$value"
        keys Tab
    done
}

next_entry() {
    focus_window "$menu"
    keys "$1"
    SCREEN=$(wait_window "$2")
    focus_window "$SCREEN"
}

menu=$(wait_window "Menu - Metric")
focus_window "$menu"
sleep 0.5

next_entry Home "Infomation - Metric"
fill "Example Turf Care"

next_entry Down "Nozzle Uniformity Calculator - Metric"
fill 10 30 3 600 605 595 670 610 590 520 600 605 598 680 602 596 607 600 594 603 599
keys space
sleep 0.4
if xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1; then
    fail "the catch test was refused"
fi
# From "Calculate" past Reset, the size, the limit and Copy Chart to History….
keys Tab Tab Tab Tab Tab space
history=$(wait_window "Catch Test History")
sleep 0.5
screenshot_window "$history" history
focus_window "$history"
keys Escape
wait_no_window "Catch Test History"

# The Job menu's last command.
focus_window "$menu"
keys alt+j Up Return
dialog=$(wait_window "Save As")
focus_window "$dialog"
keys ctrl+a
type_text "$sheet"
keys Return
for i in $(seq 1 50); do
    [[ -s "$sheet.pdf" ]] && break
    sleep 0.1
done
[[ -s "$sheet.pdf" ]] || fail "no sheet at $sheet.pdf"
pdfinfo "$sheet.pdf" | grep -qE '^Pages: +1$' || fail "the sheet is not one page"
text=$(pdftotext "$sheet.pdf" -)
for expected in "Example Turf Care" "Average Output" "Catch Test" "Made "; do
    [[ "$text" == *"$expected"* ]] || fail "the sheet lacks '$expected'"
done
pdftoppm -png -r 60 "$sheet.pdf" "$ARTIFACTS/sheet"

if grep -iE 'error|fatal' "$ARTIFACTS/program.log"; then fail "the program reported errors"; fi
close_all_windows
wait_exit 5
echo "e2e sheet: passed"
