#!/usr/bin/env bash
# The program started under each translated desktop language as a person
# would meet it: the menu, the information screen, a catch test calculated
# with its chart, and the user guide, all in that language (the
# titles and captions are looked up in the language's translation). Leaves
# menu-LANG.png, catch-test-LANG.png and guide-LANG.png for docs/.
source "$(dirname "$0")/lib.sh"
PROGRAM=$1
e2e_start_x "$2/languages"

translations="$(dirname "$0")/../../translations"

# One language: LANGUAGE as a desktop sets it, the locale for its numbers.
walk() {
    local language=$1 locale=$2
    export LANGUAGE=$language LC_ALL=$locale.UTF-8
    E2E_TS="$translations/zelk_$language.ts"
    [[ -f "$E2E_TS" ]] || fail "no translation file for $language"
    e2e_start_program "$PROGRAM"

    local menu
    menu=$(wait_window "$(tr_text "Menu - Metric")")
    [[ "$(tr_text "Menu - Metric")" != "Menu - Metric" ]] || fail "$language: the menu's title is English"
    focus_window "$menu"
    sleep 0.5
    screenshot_window "$menu" "menu-$language"

    # The information screen (the first entry, which Home opens), then the
    # catch test with a worked example.
    keys Home
    wait_window "$(tr_text "Infomation - Metric")" >/dev/null
    focus_window "$menu"
    keys Down
    SCREEN=$(wait_window "$(tr_text "Nozzle Uniformity Calculator - Metric")")
    focus_window "$SCREEN"
    local sep
    sep=$(LC_ALL=C awk -v l="$locale" 'BEGIN { print (l ~ /^(de|es|fr|pt)/) ? "," : "." }')
    local value
    for value in 10 30 "2${sep}5" 500 520 480 450 560; do
        type_text "$value"
        keys Tab
    done
    keys $(printf 'Tab %.0s' $(seq 13)) space
    sleep 0.5
    if xdotool search --onlyvisible --name "$(title_pattern "$(tr_text Error)")" >/dev/null 2>&1; then
        fail "$language: the worked example was refused"
    fi
    screenshot_window "$SCREEN" "catch-test-$language"

    # F1: the guide in the language, under its translated title.
    keys F1
    local guide
    guide=$(wait_window "$(tr_text "User Guide")")
    sleep 0.3
    screenshot_window "$guide" "guide-$language"

    if grep -iE 'error|fatal|warning' "$ARTIFACTS/program.log"; then
        fail "$language: the program reported problems"
    fi
    close_all_windows
    wait_exit 5
    echo "e2e languages: $language passed"
}

walk es es_ES
walk pt_BR pt_BR
walk fr fr_FR
walk de de_DE
echo "e2e languages: passed"
