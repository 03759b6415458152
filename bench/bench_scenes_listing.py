#!/usr/bin/env python3
"""serve alone on the simulated camera with a large store (20 centres of 100 classrooms of
50 scenes): p50 and p99 of GET /v1/position while another client lists the whole store over
and over (GET /v1/scenes), beside the floor of the same requests with nothing else running.
Each round measures both, the floor first in one round and second in the next; the figures
are each round's ratio, min/median/max over the rounds.

Usage: bench_scenes_listing.py NORQ_CAMCTL SCENE_FILE_WRITER KEY_HEX SHIFT [ROUNDS]
"""
import http.client
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

CAMCTL, WRITER, KEY, SHIFT = sys.argv[1:5]
ROUNDS = int(sys.argv[5]) if len(sys.argv) > 5 else 4
REQUESTS = 60


def write_store(home):
    scenes = [{"Name": "S%d" % i, "DS_Path": "", "HID_Path": "", "HID_SerialNumber": "",
               "Tilt": i, "Pan": i, "Zoom": i} for i in range(50)]
    text = subprocess.run([sys.executable, WRITER, KEY, SHIFT], input=json.dumps(scenes).encode(),
                          capture_output=True, check=True).stdout
    for centre in range(20):
        folder = os.path.join(home, "Documents/Presets/C%d" % centre)
        os.makedirs(folder)
        for classroom in range(100):
            with open(os.path.join(folder, "A%d.presets" % classroom), "wb") as f:
                f.write(text)


def positions(port, headers):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    times = []
    for _ in range(REQUESTS):
        start = time.perf_counter()
        connection.request("GET", "/v1/position", headers=headers)
        response = connection.getresponse()
        response.read()
        times.append((time.perf_counter() - start) * 1000)
        if response.status != 200:
            raise SystemExit("GET /v1/position answered %d" % response.status)
    connection.close()
    return sorted(times)


def while_listing(port, headers):
    stop = threading.Event()
    refused = []

    def lister():
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        while not stop.is_set():
            connection.request("GET", "/v1/scenes", headers=headers)
            response = connection.getresponse()
            response.read()
            # A listing that fails at once would leave nothing running beside the positions.
            if response.status != 200:
                refused.append(response.status)
                break
        connection.close()

    thread = threading.Thread(target=lister)
    thread.start()
    time.sleep(0.2)  # the listing under way
    try:
        times = positions(port, headers)
    finally:
        stop.set()
        thread.join()
    if refused:
        raise SystemExit("GET /v1/scenes answered %d" % refused[0])
    return times


def spread(ratios):
    return "min %.2f  median %.2f  max %.2f" % (min(ratios), statistics.median(ratios),
                                                 max(ratios))


def main():
    home = tempfile.mkdtemp(prefix="bench_scenes_listing-")
    serve = None
    try:
        write_store(home)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_OWNER_LOCK_FOLDER=home,
                   NORQ_USB_BACKEND="simulated")
        env.pop("XDG_CONFIG_HOME", None)
        serve = subprocess.Popen([CAMCTL, "serve", "--listen", "127.0.0.1:0"], env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        port = int(serve.stdout.readline().decode().strip().rsplit(":", 1)[1])
        with open(os.path.join(home, ".config/norq-camctl/serve-token")) as f:
            headers = {"Authorization": "Bearer " + f.read().strip()}
        positions(port, headers)  # uncounted: the camera found, the connection made
        p50, p99, floor50, floor99 = [], [], [], []
        for round in range(ROUNDS):
            if round % 2 == 0:
                busy, quiet = while_listing(port, headers), positions(port, headers)
            else:
                quiet, busy = positions(port, headers), while_listing(port, headers)
            for series, times in ((p50, busy), (floor50, quiet)):
                series.append(times[len(times) // 2])
            for series, times in ((p99, busy), (floor99, quiet)):
                series.append(times[min(len(times) - 1, int(len(times) * 0.99))])
        print("%d rounds of %d GET /v1/position; floor: the same with no listing running"
              % (ROUNDS, REQUESTS))
        print("while listing 2,000 files: p50 %.3f ms (floor %.3f)  p99 %.3f ms (floor %.3f)"
              % (statistics.median(p50), statistics.median(floor50), statistics.median(p99),
                 statistics.median(floor99)))
        print("  p50 ratio  " + spread([a / b for a, b in zip(p50, floor50)]))
        print("  p99 ratio  " + spread([a / b for a, b in zip(p99, floor99)]))
    finally:
        if serve:
            serve.terminate()
            serve.wait(timeout=10)
        shutil.rmtree(home)


if __name__ == "__main__":
    main()
