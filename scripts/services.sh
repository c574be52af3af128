#!/usr/bin/env bash
# Local online services on 127.0.0.1: nginx with WebDAV serving the cloud folder, the remote values,
# the ad catalogue, a sign-in profile and the analytics drop folder.
#   scripts/services.sh start [DIR]   starts it on a free port and prints the services.json for it
#   scripts/services.sh stop [DIR]    stops it
#   scripts/services.sh status [DIR]  exit 0 when it runs
# DIR is the state folder (default: $PRANKSTER_SERVICES_DIR or /tmp/prankster-services-$UID).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:-}
dir=${2:-${PRANKSTER_SERVICES_DIR:-/tmp/prankster-services-$(id -u)}}
dav_ext=/usr/lib/nginx/modules/ngx_http_dav_ext_module.so

usage() { echo "usage: services.sh start|stop|status [DIR]" >&2; exit 2; }

running() { [[ -f "$dir/nginx.pid" ]] && kill -0 "$(cat "$dir/nginx.pid")" 2>/dev/null; }

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# The secrets are made per start, so nothing of them lives in the repository.
random_text() { head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n'; }

seed_content() {
  mkdir -p "$dir/www/dav" "$dir/www/analytics" "$dir/www/config" "$dir/www/ads" "$dir/www/profile" "$dir/tmp"
  cp "$here/services/remote.json" "$dir/www/config/remote.json"
  cp "$here/services/catalogue.json" "$dir/www/ads/catalogue.json"
  cp "$here/../assets/Resources/Sprites/Ads/"*.png "$dir/www/ads/"
  printf '{"id":"player-%s","name":"Local Player","picture":{"data":{"url":"http://127.0.0.1:%s/profile/avatar.png"}}}\n' \
    "$(id -u)" "$port" > "$dir/www/profile/me.json"
  cp "$here/../assets/Resources/Sprites/Items/Giuong.png" "$dir/www/profile/avatar.png"
}

write_config() {
  # Run as root, nginx hands its workers to an unprivileged user that cannot read the owner-only
  # password file; the workers stay with the user who started it.
  local user_line=""
  [[ $(id -u) -eq 0 ]] && user_line="user root;"
  sed -e "s|@USER_LINE@|$user_line|" -e "s|@DIR@|$dir|g" -e "s|@PORT@|$port|g" -e "s|@DAV_EXT@|$dav_ext|g" -e "s|@TOKEN@|$token|g" \
    "$here/services/nginx.conf.in" > "$dir/nginx.conf"
  (umask 077; printf 'prankster:{PLAIN}%s\n' "$password" > "$dir/htpasswd")
}

print_services_json() {
  local base="http://127.0.0.1:$port"
  cat <<JSON
{
  "remote_config": {"url": "$base/config/remote.json"},
  "analytics": {"url": "$base/analytics/", "user": "prankster", "password": "$password"},
  "ads": {"url": "$base/ads/catalogue.json"},
  "cloud": {"url": "$base/dav/", "user": "prankster", "password": "$password"},
  "profile": {"url": "$base/profile/me.json", "token": "$token"}
}
JSON
}

start() {
  if running; then echo "services.sh: already running in $dir" >&2; exit 1; fi
  [[ -f "$dav_ext" ]] || { echo "services.sh: $dav_ext is missing (scripts/install-deps.sh)" >&2; exit 1; }
  (umask 077; mkdir -p "$dir")
  password=$(random_text)
  token=$(random_text)
  for _ in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    port_free "$port" || continue
    seed_content
    write_config
    if nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/error.log" 2>>"$dir/start.log"; then
      (umask 077; print_services_json > "$dir/services.json")
      cat "$dir/services.json"
      return 0
    fi
  done
  echo "services.sh: nginx did not start; see $dir/error.log" >&2
  exit 1
}

stop() {
  running || return 0
  local pid
  pid=$(cat "$dir/nginx.pid")
  kill -QUIT "$pid"
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
  kill -TERM "$pid" 2>/dev/null || true
}

case "$cmd" in
  start) start ;;
  stop) stop ;;
  status) if running; then echo "running in $dir"; else echo "stopped"; exit 1; fi ;;
  *) usage ;;
esac
