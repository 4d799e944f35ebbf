# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034
# Sourced by the scripts that drive the real program: its windows' titles, and the centres of
# the buttons a pupil clicks, in their windows' client areas.
title_window='Тест по химии КСОШ №3'
test_window='Тальмина Р.А.'
results_window='Результат'
exit_button=(132 308)
start_button=(404 308)
result_button=(284 280)
close_button=(396 180)
