#!/usr/bin/env python3
"""The installed server: `cmake --install` into a temporary prefix lays out the program, its definitions, the
sample settings and the service unit; the unit's command line, run the way the service manager runs it (a
credentials folder holding the store key, a notify socket, the state folder as working folder), starts a
server that says it is ready, answers its probes, logs JSON lines without the key and drains on SIGTERM.
Usage: install_test.py BUILD_DIR CONFIGURED_PREFIX"""
import json, os, re, signal, socket, subprocess, sys, tempfile, time, urllib.request

build, configured = sys.argv[1], sys.argv[2].rstrip("/")
failures = []

def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)

with tempfile.TemporaryDirectory(prefix="orvelle-install-") as prefix:
    subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--component", "server"], check=True,
                   stdout=subprocess.DEVNULL)
    for path in ["bin/orvelle-server", "share/orvelle/DefsFacade.json", "etc/orvelle/server.conf.example",
                 "etc/orvelle/haproxy.cfg", "lib/systemd/system/orvelle-server.service",
                 "lib/sysusers.d/orvelle-server.conf", "share/orvelle/ops/backup-postgres.sh"]:
        check(os.path.exists(os.path.join(prefix, path)), "installed " + path)

    unit = open(os.path.join(prefix, "lib/systemd/system/orvelle-server.service")).read()
    for line in ["Type=notify", "User=orvelle", "ProtectSystem=strict", "PrivateTmp=yes", "NoNewPrivileges=yes",
                 "StateDirectory=orvelle", "LoadCredential=store-key:/etc/orvelle/store-key"]:
        check(re.search("^" + re.escape(line) + "$", unit, re.M), "unit has " + line)
    check("ORVELLE_STORE_KEY=" not in unit and "--store-key " not in unit, "the unit holds no key")
    exec_start = re.search(r"^ExecStart=(.*)$", unit, re.M).group(1)

    # What the service manager would set up.
    etc = os.path.join(prefix, "etc/orvelle")
    state = os.path.join(prefix, "var/lib/orvelle")
    credentials = os.path.join(prefix, "run/credentials/orvelle-server.service")
    os.makedirs(state, mode=0o700)
    os.makedirs(credentials, mode=0o700)
    key = "install-test-store-key-0123456789"
    with open(os.path.join(credentials, "store-key"), "w") as f:
        f.write(key + "\n")
    os.chmod(os.path.join(credentials, "store-key"), 0o600)
    settings = json.loads(open(os.path.join(etc, "server.conf.example")).read().replace(configured, prefix))
    settings.update({"database": "sqlite:" + os.path.join(state, "server.sqlite"), "port": 0,
                     "port-file": os.path.join(state, "port"), "drain-delay": 0})
    check(os.path.exists(settings["defs"]), "the sample settings name the installed definitions")
    with open(os.path.join(etc, "server.conf"), "w") as f:
        json.dump(settings, f)

    command = (exec_start.replace(configured, prefix).replace("/etc/orvelle", etc)
               .replace("${CREDENTIALS_DIRECTORY}", credentials)).split()
    notify_path = os.path.join(prefix, "notify")
    notify = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    notify.bind(notify_path)
    notify.settimeout(20)
    env = dict(os.environ, NOTIFY_SOCKET=notify_path, CREDENTIALS_DIRECTORY=credentials)
    env.pop("ORVELLE_STORE_KEY", None)
    server = subprocess.Popen(command, cwd=state, env=env, stderr=subprocess.PIPE, text=True)
    try:
        check(notify.recv(256) == b"READY=1", "the server says READY=1")
        port = int(open(settings["port-file"]).read())
        ready = urllib.request.urlopen("http://127.0.0.1:%d/readyz" % port, timeout=5)
        check(ready.status == 200, "/readyz answers 200")
        metrics = urllib.request.urlopen("http://127.0.0.1:%d/metrics" % port, timeout=5).read().decode()
        check("orvelle_build_info{version=" in metrics, "/metrics names the version")
        server.send_signal(signal.SIGTERM)
        check(notify.recv(256) == b"STOPPING=1", "the server says STOPPING=1")
        check(server.wait(timeout=30) == 0, "a clean exit on SIGTERM")
    finally:
        if server.poll() is None:
            server.kill()
    log = server.stderr.read()
    lines = [line for line in log.splitlines() if line.strip()]
    check(lines and all(json.loads(line).get("level") for line in lines), "every log line is JSON")
    check(key not in log, "the key is never logged")
    check(oct(os.stat(os.path.join(state, "server.sqlite")).st_mode & 0o777) == "0o600", "the database is 0600")

print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
sys.exit(1 if failures else 0)
