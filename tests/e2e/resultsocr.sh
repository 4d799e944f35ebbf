# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end tests: the results window's two lines, read with OCR.
#   results_lines PNG FOLDER   sets results_text to the score line and the grade line of PNG, a
#                              screenshot of the window's client area; FOLDER takes a work file
# The labels sit at 40,48 and 40,96.
results_lines()
{
    local row text
    results_text=()
    for row in 44 92; do
        convert "$1" -crop "480x24+32+$row" +repage -colorspace gray \
            -resize 400% -threshold 60% "$2/line.png"
        text=$(tesseract "$2/line.png" - -l rus --psm 7 2>/dev/null | tr -s ' \f' ' ')
        text=${text# }
        results_text+=("${text% }")
    done
}
