#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages signed: with a code-signing certificate made here for
# the purpose, the packages are made again (cpack, msi.sh), and every signature
# is verified against that certificate: the program in the zip, the installer,
# the uninstaller it installs, the Windows Installer package and the program
# inside it. The packages made without a certificate carry no signature.
# Usage: signing_test.sh BUILD_DIR PACKAGE VERSION MSI_COMMAND...
set -euo pipefail
build=$1 package=$2 version=$3
shift 3
source "$(dirname "$0")/wine_desktop.sh"
wine_desktop_begin

signed=$SESSION_DIR/signed
mkdir "$signed"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Addizione test signer" \
  -addext keyUsage=digitalSignature -addext extendedKeyUsage=codeSigning \
  -keyout "$SESSION_DIR/key.pem" -out "$SESSION_DIR/certificate.pem" 2>/dev/null
verify() {
  osslsigncode verify -CAfile "$SESSION_DIR/certificate.pem" -in "$1" >"$SESSION_DIR/verify.log" 2>&1
}

for file in "$build/$package-setup.exe" "$build/$package.msi"; do
  verify "$file" && fail "$(basename "$file"), made without a certificate, carries a signature"
done

echo "making the packages again, signed"
(
  export ADDIZIONE_SIGN_CERT=$SESSION_DIR/certificate.pem ADDIZIONE_SIGN_KEY=$SESSION_DIR/key.pem
  cpack -G "NSIS;ZIP" --config "$build/CPackConfig.cmake" -B "$signed" -D CPACK_NSIS_COMPRESSOR=zlib >/dev/null
  "$@" "$build" "$version" "$signed/$package.msi"
)
unzip -q "$signed/$package.zip" "$package/addizione.exe" -d "$signed/zip"
msiextract -C "$signed/msi" "$signed/$package.msi" >/dev/null
from_msi=$(find "$signed/msi" -name addizione.exe)

# The uninstaller is written by the installer: installed silently.
wine "$signed/$package-setup.exe" /S /CurrentUser
wineserver --wait
uninstaller=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Addizione/Uninstall.exe

for file in "$signed/zip/$package/addizione.exe" "$signed/$package-setup.exe" "$uninstaller" \
            "$signed/$package.msi" "$from_msi"; do
  if ! verify "$file"; then
    cat "$SESSION_DIR/verify.log"
    fail "${file#"$SESSION_DIR"/} is not signed with the certificate given"
  fi
done

test_end "signing"
