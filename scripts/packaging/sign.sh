#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs Windows files (programs, installers, packages) in place with the
# school's or publisher's code-signing certificate, where one is given:
#   ADDIZIONE_SIGN_CERT           the certificate (chain), PEM
#   ADDIZIONE_SIGN_KEY            its private key, PEM
#   ADDIZIONE_SIGN_PASSWORD_FILE  a file holding the key's passphrase (optional;
#                                 never on a command line)
#   ADDIZIONE_SIGN_TIMESTAMP      an RFC 3161 timestamp server's address (optional)
# Without ADDIZIONE_SIGN_CERT it does nothing: scripts/windows says so once.
# Usage: sign.sh FILE...
set -euo pipefail
[ -n "${ADDIZIONE_SIGN_CERT:-}" ] || exit 0
: "${ADDIZIONE_SIGN_KEY:?ADDIZIONE_SIGN_CERT is given without ADDIZIONE_SIGN_KEY}"
options=(-certs "$ADDIZIONE_SIGN_CERT" -key "$ADDIZIONE_SIGN_KEY" -h sha256)
[ -z "${ADDIZIONE_SIGN_PASSWORD_FILE:-}" ] || options+=(-readpass "$ADDIZIONE_SIGN_PASSWORD_FILE")
[ -z "${ADDIZIONE_SIGN_TIMESTAMP:-}" ] || options+=(-ts "$ADDIZIONE_SIGN_TIMESTAMP")
for file in "$@"; do
  osslsigncode sign "${options[@]}" -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
done
