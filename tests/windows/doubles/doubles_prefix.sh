#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix (wine_prefix.sh) whose speech interface and UI
# Automation are the recording doubles of this folder.
# Usage: doubles_prefix.sh PREFIX [--spvoice DLL --voices TAG,TAG,... | --no-spvoice] [--uia DLL]
#   --spvoice  DLL serves SAPI's SpVoice in place of Wine's stubs, and the
#              voices are test voices of the given languages only, named
#              TestVoice_TAG (Wine's own voice tokens read them).
#   --no-spvoice  no SpVoice at all, nor any voice, as on a Windows without
#              its speech interface.
#   --uia      DLL is the prefix's uiautomationcore.dll.
set -euo pipefail
here=$(dirname "$0")
prefix=$(realpath -m "$1")
shift
spvoice='' voices='' no_spvoice='' uia=''
while [ $# -gt 0 ]; do
  case $1 in
  --spvoice) spvoice=$(realpath "$2"); shift 2 ;;
  --voices) voices=$2; shift 2 ;;
  --no-spvoice) no_spvoice=1; shift ;;
  --uia) uia=$(realpath "$2"); shift 2 ;;
  *) echo "doubles_prefix.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
bash "$here/../wine_prefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all

# The Windows language identifier of each tag, in hex, as SAPI's Language
# attribute gives it.
declare -A lcid=([it-IT]=410 [fr-FR]=40C [en-GB]=809 [en-US]=409 [es-ES]=C0A [pt-BR]=416)
spvoice_key='HKEY_LOCAL_MACHINE\Software\Classes\CLSID\{96749377-3391-11D2-9EE3-00C04F797396}'
tokens_key='HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Speech\Voices\Tokens'
if [ -n "$spvoice$no_spvoice" ]; then
  # Wine's SpVoice and its one voice, "Wine Default Voice", go; with
  # --spvoice the double and the test voices come in their place.
  reg=$prefix/drive_c/doubles.reg
  {
    printf 'Windows Registry Editor Version 5.00\n\n[-%s]\n\n[-%s]\n\n' "$spvoice_key" "$tokens_key"
    if [ -n "$spvoice" ]; then
      path=$(winepath -w "$spvoice")
      printf '[%s\\InprocServer32]\n@="%s"\n"ThreadingModel"="Both"\n\n' "$spvoice_key" "${path//\\/\\\\}"
      for tag in ${voices//,/ }; do
        [ -n "${lcid[$tag]:-}" ] || { echo "doubles_prefix.sh: no language identifier for $tag" >&2; exit 2; }
        name="Test voice ($tag)"
        printf '[%s\\TestVoice_%s]\n@="%s"\n"CLSID"="{A8C1E7C4-2F1B-4E4B-9C35-7D6E0A3B5F21}"\n\n' \
          "$tokens_key" "$tag" "$name"
        printf '[%s\\TestVoice_%s\\Attributes]\n"Language"="%s"\n"Name"="%s"\n"Gender"="Female"\n' \
          "$tokens_key" "$tag" "${lcid[$tag]}" "$name"
        printf '"Vendor"="Addizione tests"\n\n'
      done
    fi
  } >"$reg"
  # One Wine start for the lot.
  wine regedit /S 'C:\doubles.reg'
  rm "$reg"
fi
if [ -n "$uia" ]; then
  cp "$uia" "$prefix/drive_c/windows/system32/uiautomationcore.dll"
fi
wineserver --wait
