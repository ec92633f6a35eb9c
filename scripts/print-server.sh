#!/usr/bin/env bash
# A private CUPS print server with a PDF printer as its default destination, so
# the printing tests print exactly as the program does on a user's machine and
# the jobs arrive as PDF files.
#
#   scripts/print-server.sh start DIR   starts it; prints the environment to use
#   scripts/print-server.sh stop DIR    stops it
#
# Clients find it through CUPS_SERVER=DIR/cups.sock; finished jobs land in DIR/pdf.
set -euo pipefail

action=${1:?start or stop}
root=$(realpath -m "${2:?folder}")
# cups-pdf's settings live in /etc, one file per device name: a name of this
# server's own keeps two servers on one machine from swapping their output.
device=zelvorn-$(printf '%s' "$root" | md5sum | cut -c1-12)

stop() {
  # cupsd re-executes itself with -C once it runs in the background.
  pkill -f "cupsd -[cC] $root/etc/cupsd.conf" 2>/dev/null || true
  for _ in $(seq 1 50); do
    pgrep -f "cupsd -[cC] $root/etc/cupsd.conf" >/dev/null || break
    sleep 0.1
  done
  rm -f "$root/cups.sock" "/etc/cups/cups-pdf-$device.conf"
}

case "$action" in
stop)
  stop
  exit 0
  ;;
start) ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac

stop
mkdir -p "$root"/{etc/ppd,spool/tmp,cache,run,log,pdf}
chmod 0755 "$root" "$root/etc"
chmod 0777 "$root/pdf"
chmod 1777 "$root/spool/tmp"

cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/run
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
FileDevice Yes
CONF

cat >"$root/etc/cupsd.conf" <<CONF
LogLevel warn
Listen $root/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
DefaultShared No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# The PDF backend reads /etc/cups/cups-pdf-<name>.conf for a device URI
# cups-pdf:/<name> (the folder is built in); ours sends this queue's finished
# jobs here and nowhere else, and leaves every other PDF queue as it was.
cat >"/etc/cups/cups-pdf-$device.conf" <<CONF
Out $root/pdf
AnonDirName $root/pdf
UserUMask 0000
Label 0
Log $root/log
LogType 3
TitlePref 1
CONF

/usr/sbin/cupsd -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf"
for _ in $(seq 1 50); do
  [ -S "$root/cups.sock" ] && break
  sleep 0.1
done
[ -S "$root/cups.sock" ] || { echo "cupsd did not start; see $root/log/error_log" >&2; exit 1; }

export CUPS_SERVER="$root/cups.sock"
lpadmin -p ZelvornPDF -E -v "cups-pdf:/$device" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# The PDF reaches cups-pdf as PostScript; converting it with pdftocairo keeps
# the text of the pages extractable (the default converter loses the fonts'
# character codes), so tests can read what was printed.
lpadmin -p ZelvornPDF -o pdftops-renderer-default=pdftocairo
lpadmin -d ZelvornPDF
echo "CUPS_SERVER=$root/cups.sock"
