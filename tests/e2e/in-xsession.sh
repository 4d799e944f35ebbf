#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server under openbox and ends both afterwards, with the
# command's exit status.
# usage: in-xsession.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/xsession.sh"
trap xsession_stop EXIT
xsession_start 1280 1024
"$@"
