#!/usr/bin/env bash
# Keyboard only: every screen with entries is opened from the menu with the
# arrow keys, its worked example typed field by field with Tab in the
# screen's own focus order, and "Calculate" pressed with the space bar. An
# entry that lands in the wrong field leaves another one empty, which brings
# up an "Error" message, so the walk also proves the focus orders. Leaves one
# screenshot per screen (00-menu.png ... 09-info.png), the pictures of the
# contact sheet in docs/, and the two charts with their examples
# (catch-chart.png, nozzle-chart.png, nozzle-chart-density.png). Under a
# German locale the decimals are typed with the comma, the program speaks
# German (titles and the report's labels are looked up in its translation)
# and the pictures go to keyboard-de.
source "$(dirname "$0")/lib.sh"
PROGRAM=$1
sep=.
walk=keyboard
if [[ "${LC_ALL:-}" == de_* || "${LANGUAGE:-}" == de* ]]; then
    sep=,
    walk=keyboard-de
fi
e2e_start_x "$2/$walk"
e2e_start_program "$PROGRAM"

menu=$(wait_window "$(tr_text "Menu - Metric")")
focus_window "$menu"
sleep 0.5
screenshot_window "$menu" 00-menu

# fill VALUE...: types each value and Tabs on; "-" Tabs over a field.
fill() {
    local value
    for value in "$@"; do
        [[ "$value" != "-" ]] && type_text "$value"
        keys Tab
    done
}

# calculated NAME: the space bar goes to the focused button; no entry error
# comes up, and the screen and the program are still there.
calculated() {
    keys space
    sleep 0.4
    if xdotool search --onlyvisible --name "^$(tr_text Error)\$" >/dev/null 2>&1; then
        fail "$1: an entry was refused (a field was missed or took the wrong value)"
    fi
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1: the program ended"
    xdotool getwindowname "$SCREEN" >/dev/null 2>&1 || fail "$1: the screen is gone"
    screenshot_window "$SCREEN" "$1"
}

# next_entry KEY TITLE: KEY moves the menu's selection (each move opens the
# entry it lands on); the screen titled TITLE takes the focus and becomes
# SCREEN.
next_entry() {
    focus_window "$menu"
    keys "$1"
    SCREEN=$(wait_window "$(tr_text "$2")") || fail "no window titled '$2' appeared"
    focus_window "$SCREEN"
}

# Information, the first entry: at start no entry is current, so Home (as
# Down would) opens it. Every field in order, the notes, then the application
# record: Tab over each "Now" button, and the wind from NW, two up from the
# last direction (Calm). Delta T and the check follow the typing.
next_entry Home "Infomation - Metric"
info_screen=$SCREEN
fill "Example Turf Care" "12 Green Lane" - "Springfield" "OH" "44101" "555 0100" \
    "2026-04-01" "A. Operator" "L-2231" "Fairway Mix" "Dry morning." \
    "Boom 2" "14.03.2026" "Fairways 1 to 9" "12345" "06:10" - "07:45" - 8
keys End Up Up Tab
fill 18
type_text 65
sleep 0.3
screenshot_window "$SCREEN" 09-info

# Nozzle uniformity: variation, time, pressure, nozzles 1 to 5; Tab over the
# thirteen empty nozzles to "Calculate".
next_entry Down "Nozzle Uniformity Calculator - Metric"
fill 10 30 3 500 520 480 450 560 - - - - - - - - - - - - -
calculated 01-nozzle-uniformity

# The chart with the wear check: back over the 18 nozzles with Shift+Tab
# (Tab into a field selects its text, so typing replaces it), a whole boom,
# then past "Reset" to the size list, Down five times to "03 blue", and
# back to "Calculate". Nozzles 4 and 11 come out worn, 7 to check.
keys $(printf 'shift+Tab %.0s' $(seq 18))
fill 600 605 595 670 610 590 520 600 605 598 680 602 596 607 600 594 603 599
keys Tab Tab Down Down Down Down Down shift+Tab shift+Tab
calculated catch-chart

next_entry Down "Speed Calculator - Metric"
fill 50 15
calculated 02-speed

# Area: the shape list takes Down (each step shows that shape); Trapezoid is
# the sixth, then its three entries.
next_entry Down "Area - Metric"
keys Down Down Down Down Down Down Tab
fill 10 20 5
calculated 03-area

# Rate: the cursor starts in the spacing, then "Calculate", then the flow
# and the speed (filled by the other screens, typed over here); back to
# "Calculate" with Shift+Tab.
next_entry Down "Calibration Rate - Metric"
type_text 50
keys Tab Tab
fill "1${sep}5"
type_text 7
keys shift+Tab shift+Tab
calculated 04-rate

# Tank mixing, then "Multiple Tank Mix" (two Tabs on) opens the split.
next_entry Down "Sprayer Calibration Tank Mix - Metric"
fill 1000 300 2
calculated 05-tank-mix
keys Tab Tab space
SCREEN=$(wait_window "$(tr_text "Multiple Tank Mixing - Metric")") || fail "Multiple Tank Mix did not open"
focus_window "$SCREEN"
fill 500
calculated 06-multiple-tank

next_entry Down "Nozzle Selection - Metric"
fill 200 6 50
calculated 07-nozzle-selection

# The chart for a denser liquid: past "Reset" to the density, 1.2, and Tab
# on, which redraws the chart (03 at 2.50 bar); then water again, 1 l/min.
keys Tab Tab
fill "1${sep}2"
sleep 0.3
screenshot_window "$SCREEN" nozzle-chart-density
keys shift+Tab
fill "1${sep}0"
sleep 0.3
screenshot_window "$SCREEN" nozzle-chart

next_entry Down "Pressure Drop - Metric"
fill 3 "1${sep}39" "1${sep}2"
calculated 08-pressure-drop

# Print Report (End) takes the record from the open information screen;
# Save As (File, fourth item) keeps the report to look at.
focus_window "$menu"
keys End
editor=$(wait_window "$(tr_text "Document - Text Editor")") || fail "Print Report opened no editor"
focus_window "$editor"
saved="$ARTIFACTS/keyboard-report"
rm -f "$saved.txt"
keys "alt+$(accelerator "&File")" Down Down Down Return
dialog=$(wait_window "$(tr_text "Save As")") || fail "Save As did not open"
focus_window "$dialog"
keys ctrl+a
type_text "$saved"
keys Return
wait_window "$saved.txt$(tr_text "- Text Editor")" >/dev/null || fail "the report was not saved"
# The labels in the program's language; the values as the operator typed
# them or the calculations wrote them.
for line in "  $(tr_text "Application Record")" "   $(tr_text "Sprayer - ")Boom 2" \
    "   $(tr_text "Wind - ")8 km/h" "   $(tr_text "Delta T - ")4${sep}2 °C" \
    "   $(tr_text "Conditions suitable for spraying")" "   $(tr_text "Calibrated Rate - ")" \
    "   $(tr_text "Recommended Nozzle - ")025"; do
    grep -qF -- "$line" "$saved.txt" || fail "the report lacks '$line'"
done
if [[ -z "$E2E_TS" ]]; then
    for line in "   Wind - 8 km/h from NW" "   Recommended Nozzle - 025 lilac at 3${sep}00 bar"; do
        grep -qF -- "$line" "$saved.txt" || fail "the report lacks '$line'"
    done
fi
xdotool getwindowname "$info_screen" >/dev/null 2>&1 || fail "the information screen is gone"

if grep -iE 'error|fatal' "$ARTIFACTS/program.log"; then fail "the program reported errors"; fi

close_all_windows
wait_exit 5
echo "e2e keyboard: passed"
