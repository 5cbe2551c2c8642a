# Sourced by the benchmarks: serves $work/www with nginx on 127.0.0.1, on
# the port in $port or else a free one (then set in $port). With an
# argument, requests are logged to that file. $NGINX_SERVER_EXTRA (for
# example "limit_rate 20k;") goes into the server block. The caller stops it with:
#   nginx -p "$work" -c "$work/nginx.conf" -s stop
start_nginx() {  # [access log]
    [ -n "${port:-}" ] || port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    mkdir -p "$work/logs"
    chmod -R a+rX "$work"  # nginx workers run as another user
    # Static files answer the same whatever the query string.
    cat > "$work/nginx.conf" <<CONF
worker_processes 1;
pid $work/nginx.pid;
error_log $work/logs/error.log;
events { worker_connections 1024; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log ${1:-off};
    keepalive_requests 100000;
    server {
        listen 127.0.0.1:$port;
        root $work/www;
        ${NGINX_SERVER_EXTRA:-}
    }
}
CONF
    nginx -p "$work" -c "$work/nginx.conf"
}
