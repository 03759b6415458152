#!/usr/bin/env python3
"""norq-camctl serve against the simulated camera, spoken to with Python's http.client.

Usage: http_api_test.py NORQ_CAMCTL SCENE_FILE_WRITER KEY_HEX SHIFT
"""
import http.client
import json
import os
import shutil
import socket
import ssl
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

CAMCTL, WRITER, KEY, SHIFT = sys.argv[1:5]
# A sanitizer build keeps freed memory in quarantine and runs many times slower: peak memory
# and the timing of sixteen held connections say nothing there, so those checks are skipped.
SANITIZED = os.environ.get("NORQ_SANITIZED") == "1"


def scene(name, pan, tilt, zoom, serial="", port=""):
    return {"Name": name, "DS_Path": "", "HID_Path": port, "HID_SerialNumber": serial,
            "Tilt": tilt, "Pan": pan, "Zoom": zoom}


def write_store(home, classrooms):
    for centre, classroom, scenes in classrooms:
        os.makedirs(os.path.join(home, "Documents/Presets", centre), exist_ok=True)
        text = subprocess.run([sys.executable, WRITER, KEY, SHIFT],
                              input=json.dumps(scenes).encode(), capture_output=True,
                              check=True).stdout
        with open(os.path.join(home, "Documents/Presets", centre, classroom + ".presets"),
                  "wb") as f:
            f.write(text)


class Serve:
    """One serve process in a home folder of its own."""

    def __init__(self, home, *arguments, webcams=0):
        self.home = home
        # While this file exists the simulated camera hangs every request.
        self.hang_file = os.path.join(home, "hang")
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated",
                   NORQ_SIMULATED_WEBCAMS=str(webcams), NORQ_SIMULATED_HANG_FILE=self.hang_file)
        env.pop("XDG_CONFIG_HOME", None)
        self.process = subprocess.Popen([CAMCTL, "serve", "--listen", "127.0.0.1:0", *arguments],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = self.process.stdout.readline().decode()
        if not line.startswith("listening on 127.0.0.1:"):
            self.process.kill()
            raise AssertionError("serve did not start: " + line +
                                 self.process.stderr.read().decode())
        self.port = int(line.strip().rsplit(":", 1)[1])

    @classmethod
    def beyond_loopback(cls, home):
        """serve on every address, with a token file of its own."""
        serve = cls.__new__(cls)
        serve.home = home
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated")
        serve.process = subprocess.Popen(
            [CAMCTL, "serve", "--listen", "0.0.0.0:0", "--token-file",
             os.path.join(home, "token")], env=env, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE)
        serve.process.stdout.readline()
        return serve

    def token(self):
        with open(os.path.join(self.home, ".config/norq-camctl/serve-token")) as f:
            return f.read().strip()

    def stop(self):
        """Ends it; what it said on stderr."""
        self.process.terminate()
        _, self.stderr = self.process.communicate(timeout=10)
        return self.stderr


class HttpApi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        home = cls.folder.name
        write_store(home, [
            ("Centro", "Aula", [scene("Pizarra", 10, 5, 100), scene("Mesa", -20, 3, 0)]),
            ("Centro", "Sala", [scene("Atril", 1, 1, 1)])])
        cls.serve = Serve(home)
        cls.token = cls.serve.token()

    @classmethod
    def tearDownClass(cls):
        cls.serve.stop()
        cls.folder.cleanup()

    def call(self, method, path, body=None, token=None, raw=None, connection=None, extra=None):
        own = connection is None
        connection = connection or http.client.HTTPConnection("127.0.0.1", self.serve.port,
                                                              timeout=20)
        headers = {"Authorization": "Bearer " + (self.token if token is None else token)}
        headers.update(extra or {})
        data = raw if raw is not None else (None if body is None else json.dumps(body))
        if data is not None:
            headers["Content-Type"] = "application/json"
        connection.request(method, path, body=data, headers=headers)
        response = connection.getresponse()
        self.last_headers = response.getheaders()
        answer = response.read()
        if (response.getheader("Content-Type") or "").startswith("application/json"):
            answer = json.loads(answer or b"null")
        if own:
            connection.close()
        return response.status, answer

    def test_repeated_and_trailing_slashes_reach_the_same_endpoint(self):
        recall = {"centre": "Centro", "classroom": "Aula", "scene": "Mesa"}
        for method, path, body, expected in [
                ("GET", "//v1/position", None, 200), ("GET", "/v1/position/", None, 200),
                ("GET", "///v1//scenes//", None, 200), ("POST", "//v1/recall", recall, 200),
                ("POST", "/v1/recall/", recall, 200), ("GET", "//v1/position?x=/", None, 200),
                ("GET", "/v1/position/x", None, 404), ("GET", "//v1", None, 404),
                ("GET", "//v1/move/", None, 405)]:
            with self.subTest(path=path):
                self.assertEqual(self.call(method, path, body)[0], expected)

    def test_a_foreign_host_is_refused_before_anything_is_done(self):
        before = self.call("GET", "/v1/position")[1]
        port = str(self.serve.port)
        for host, expected in [("127.0.0.1:" + port, 200), ("localhost:" + port, 200),
                               ("LocalHost.", 200), ("127.0.0.1", 200),
                               # The same loopback, in its other family.
                               ("[::1]:" + port, 200),
                               ("attacker.example:" + port, 421), ("127.0.0.2:" + port, 421),
                               ("localhost.attacker.example", 421), ("[::2]:" + port, 421),
                               ("", 421), ("127.0.0.1:" + port + ":1", 421)]:
            with self.subTest(host=host):
                status, answer = self.call("POST", "/v1/move", {"axis": "pan", "steps": 0},
                                           extra={"Host": host})
                self.assertEqual(status, expected, answer)
        status, _ = self.call("POST", "/v1/move", {"axis": "pan", "steps": 5},
                              extra={"Host": "attacker.example"})
        self.assertEqual(status, 421)
        status, _ = self.call("GET", "/", extra={"Host": "attacker.example"})
        self.assertEqual(status, 421)
        self.assertEqual(self.call("GET", "/v1/position")[1], before)

    def test_no_answer_carries_cors_headers_and_the_page_its_safety_headers(self):
        origin = {"Origin": "http://attacker.example"}
        for method, path, token in [("GET", "/v1/position", None), ("GET", "/", None),
                                    ("OPTIONS", "/v1/move", ""), ("POST", "/v1/move", "")]:
            with self.subTest(method=method, path=path):
                self.call(method, path, token=token,
                          extra=dict(origin, **{"Access-Control-Request-Method": "POST"}))
                self.assertEqual([name for name, _ in self.last_headers
                                  if name.lower().startswith("access-control-")], [])
        connection = http.client.HTTPConnection("127.0.0.1", self.serve.port, timeout=20)
        for path, kind in [("/", "text/html"), ("/app.js", "text/javascript"),
                           ("/style.css", "text/css"), ("/texts/ca.json", "application/json")]:
            with self.subTest(path=path):
                connection.request("GET", path)  # no token: the page holds no secret
                response = connection.getresponse()
                body = response.read()
                self.assertEqual(response.status, 200)
                self.assertTrue(response.getheader("Content-Type").startswith(kind))
                self.assertEqual(response.getheader("X-Content-Type-Options"), "nosniff")
                self.assertEqual(response.getheader("Referrer-Policy"), "no-referrer")
                self.assertIn("default-src 'self'", response.getheader("Content-Security-Policy"))
        self.assertEqual(json.loads(body)["centre"], "Centre")
        connection.close()

    def test_the_event_stream_needs_the_token_says_there_is_no_window_and_is_limited(self):
        self.assertEqual(self.call("GET", "/v1/events", token="wrong")[0], 401)
        self.assertEqual(self.call("POST", "/v1/events", {})[0], 405)

        def listener():
            connection = socket.create_connection(("127.0.0.1", self.serve.port), timeout=20)
            connection.sendall(("GET //v1/events/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Authorization: Bearer %s\r\n\r\n" % self.token).encode())
            return connection

        def first_event(connection):
            received = b""
            while b"data: " not in received or not received.endswith(b"\n\n"):
                chunk = connection.recv(4096)
                self.assertTrue(chunk, received)
                received += chunk
            return received

        for round in range(2):  # the second round gets the places the first ones left
            with self.subTest(round=round):
                held = [listener() for _ in range(8)]
                try:
                    answer = first_event(held[0])
                    self.assertTrue(answer.startswith(b"HTTP/1.1 200"), answer)
                    self.assertIn(b"Content-Type: text/event-stream", answer)
                    self.assertTrue(answer.endswith(b'data: {"window":false}\n\n'), answer)
                    time.sleep(0.3)
                    status, answer = self.call("GET", "/v1/events")
                    self.assertEqual(status, 503)
                    # Requests still get through beside the streams.
                    self.assertEqual(self.call("GET", "/v1/position")[0], 200)
                finally:
                    for connection in held:
                        connection.close()
                time.sleep(0.5)

    def test_every_endpoint_answers_with_the_tools_json_fields(self):
        status, rows = self.call("GET", "/v1/scenes")
        self.assertEqual(status, 200)
        self.assertIn({"centre": "Centro", "classroom": "Aula", "scene": "Mesa",
                       "pan": -20, "tilt": 3, "zoom": 0}, rows)
        self.assertEqual(len([row for row in rows if row["classroom"] in ("Aula", "Sala")]), 3)
        self.assertEqual(self.call("POST", "/v1/recall",
                                   {"centre": "Centro", "classroom": "Aula", "scene": "Pizarra",
                                    "unknown": [1, 2]})[0], 200)
        status, position = self.call("GET", "/v1/position")
        self.assertEqual((status, position), (200, {"pan": 10, "tilt": 5, "zoom": 100}))
        self.assertEqual(self.call("POST", "/v1/move", {"axis": "tilt", "steps": -2})[0], 200)
        self.assertEqual(self.call("GET", "/v1/position")[1]["tilt"], 3)
        # Without a window: what only the window knows is unavailable.
        for method, path, body in [("GET", "/v1/window", None),
                                   ("POST", "/v1/lock", {"locked": True}),
                                   ("POST", "/v1/recall", {"index": 0})]:
            status, answer = self.call(method, path, body)
            self.assertEqual(status, 503, path)
            self.assertEqual(answer, {"error": "no window runs"})

    def test_each_error_has_its_status_and_an_error_text(self):
        cases = [
            ("POST", "/v1/move", None, "not json", 400),
            ("POST", "/v1/move", None, "[1]", 400),
            ("POST", "/v1/move", {"axis": "roll", "steps": 1}, None, 400),
            ("POST", "/v1/move", {"axis": "pan", "steps": "1"}, None, 400),
            ("POST", "/v1/move", {"axis": "pan", "steps": 1.5}, None, 400),
            ("POST", "/v1/recall", {"centre": "Centro", "classroom": 7, "scene": "x"}, None, 400),
            ("POST", "/v1/lock", {"locked": "yes"}, None, 400),
            ("POST", "/v1/recall", {"centre": "Centro", "classroom": "Aula", "scene": "Nada"},
             None, 404),
            ("POST", "/v1/recall", {"centre": "Norte", "classroom": "Aula", "scene": "Mesa"},
             None, 404),
            # Path tricks name nothing: names are matched, never opened.
            ("POST", "/v1/recall", {"centre": "..", "classroom": "Presets/Centro/Aula",
                                    "scene": "Mesa"}, None, 404),
            ("POST", "/v1/recall", {"centre": "Centro/../Centro", "classroom": "Aula",
                                    "scene": "Mesa"}, None, 404),
            ("POST", "/v1/recall", {"centre": "/", "classroom": "Aula", "scene": "Mesa"}, None,
             404),
            ("GET", "/v1/nothing", None, None, 404),
            ("GET", "/v1/scenes/../position", None, None, 404),
            ("GET", "/v1/move", None, None, 405),
            ("POST", "/v1/move", None, "x" * (16 * 1024 + 1), 413),
        ]
        for method, path, body, raw, expected in cases:
            with self.subTest(path=path, body=body, raw=raw and raw[:20]):
                status, answer = self.call(method, path, body, raw=raw)
                self.assertEqual(status, expected)
                self.assertIsInstance(answer.get("error"), str)

    def test_a_composed_and_a_decomposed_name_are_the_same_name(self):
        os.makedirs(os.path.join(self.serve.home, "Documents/Presets/Centro"), exist_ok=True)
        text = subprocess.run([sys.executable, WRITER, KEY, SHIFT],
                              input=json.dumps([scene("Ca\u0301mara", 2, 2, 2)]).encode(),
                              capture_output=True, check=True).stdout
        with open(os.path.join(self.serve.home, "Documents/Presets/Centro/Fondo.presets"),
                  "wb") as f:
            f.write(text)
        self.assertEqual(self.call("POST", "/v1/recall", {"centre": "Centro", "classroom": "Fondo",
                                                          "scene": "C\u00e1mara"})[0], 200)
        self.assertEqual(self.call("POST", "/v1/recall", {"centre": "Centro", "classroom": "Fondo",
                                                          "scene": "camara"})[0], 404)

    def test_a_damaged_file_is_said_on_stderr_while_the_scenes_list_the_rest(self):
        with tempfile.TemporaryDirectory() as home:
            write_store(home, [("Centro", "Aula", [scene("Pizarra", 10, 5, 100)])])
            with open(os.path.join(home, "Documents/Presets/Centro/Rota.presets"), "wb") as f:
                f.write(b"not the cipher!")
            serve = Serve(home)
            try:
                connection = http.client.HTTPConnection("127.0.0.1", serve.port, timeout=10)
                status, rows = self.call("GET", "/v1/scenes", connection=connection,
                                         token=serve.token())
                connection.close()
            finally:
                serve.process.terminate()
                out, err = serve.process.communicate(timeout=10)
            self.assertEqual(status, 200)
            self.assertEqual([(row["classroom"], row["scene"]) for row in rows],
                             [("Aula", "Pizarra")])
            self.assertIn("cant read\u2026 ".encode(), err)
            self.assertNotIn(b"cant read", out)

    def test_a_store_changed_on_disk_is_seen_at_the_next_request(self):
        home = self.serve.home
        folder = os.path.join(home, "Documents/Presets/Cambios")
        path = os.path.join(folder, "Aula.presets")

        def store(pan, name="Uno", file=path):
            write_store(home, [])
            os.makedirs(folder, exist_ok=True)
            text = subprocess.run([sys.executable, WRITER, KEY, SHIFT],
                                  input=json.dumps([scene(name, pan, 0, 0)]).encode(),
                                  capture_output=True, check=True).stdout
            with open(file, "wb") as f:  # in place: the same file, the same size
                f.write(text)

        def recalled(name="Uno", classroom="Aula"):
            status, _ = self.call("POST", "/v1/recall", {"centre": "Cambios",
                                                         "classroom": classroom, "scene": name})
            return status, status == 200 and self.call("GET", "/v1/position")[1]["pan"]

        store(1)
        time.sleep(1.5)  # old enough to be kept between requests
        self.assertEqual(recalled(), (200, 1))
        self.assertEqual(recalled(), (200, 1))
        before = os.stat(path)
        store(2)
        self.assertEqual((os.stat(path).st_ino, os.stat(path).st_size),
                         (before.st_ino, before.st_size))
        self.assertEqual(recalled(), (200, 2), "the rewritten file")
        time.sleep(1.5)
        recalled()
        store(3, "Dos")
        self.assertEqual(recalled("Uno")[0], 404, "a renamed scene")
        self.assertEqual(recalled("Dos"), (200, 3))
        time.sleep(1.5)
        recalled("Dos")
        store(4, "Tres", os.path.join(folder, "Nueva.presets"))
        self.assertEqual(recalled("Tres", "Nueva"), (200, 4), "a classroom added")
        os.remove(path)
        self.assertEqual(recalled("Dos")[0], 404, "a classroom removed")
        # The documents folder moved by user-dirs.dirs, and back.
        config = os.path.join(home, ".config/user-dirs.dirs")
        os.makedirs(os.path.join(home, "Otros/Presets/Cambios"))
        try:
            with open(config, "w") as f:
                f.write('XDG_DOCUMENTS_DIR="$HOME/Otros"\n')
            self.assertEqual(recalled("Tres", "Nueva")[0], 404)
        finally:
            os.remove(config)
            shutil.rmtree(os.path.join(home, "Otros"))
        self.assertEqual(recalled("Tres", "Nueva"), (200, 4))
        shutil.rmtree(folder)

    def test_a_control_folder_open_to_others_is_not_asked_and_nothing_moves(self):
        before = self.call("GET", "/v1/position")[1]
        folder = os.path.join(self.serve.home, "norq-control")
        os.mkdir(folder, 0o755)
        os.chmod(folder, 0o755)
        try:
            for method, path, body in [("GET", "/v1/window", None),
                                       ("POST", "/v1/move", {"axis": "pan", "steps": 3}),
                                       ("GET", "/v1/position", None)]:
                with self.subTest(path=path):
                    status, answer = self.call(method, path, body)
                    self.assertEqual(status, 409)
                    self.assertEqual(answer, {"error": "the window was not asked: %s is not a "
                                              "private folder of this user" % folder})
        finally:
            os.rmdir(folder)
        self.assertEqual(self.call("GET", "/v1/position")[1], before)

    def test_the_token_is_needed_and_checked(self):
        before = self.call("GET", "/v1/position")[1]
        for token in ["", "wrong", self.token[:-1], self.token + "0", self.token.upper()]:
            with self.subTest(token=token):
                status, answer = self.call("POST", "/v1/move", {"axis": "pan", "steps": 9},
                                           token=token)
                self.assertEqual(status, 401)
        connection = http.client.HTTPConnection("127.0.0.1", self.serve.port, timeout=20)
        connection.request("GET", "/v1/position")
        self.assertEqual(connection.getresponse().status, 401)
        connection.close()
        self.assertEqual(self.call("GET", "/v1/position")[1], before)
        mode = stat.S_IMODE(os.stat(os.path.join(self.serve.home,
                                                 ".config/norq-camctl/serve-token")).st_mode)
        self.assertEqual(mode, 0o600)
        self.assertRegex(self.token, "^[0-9a-f]{64}$")

    @unittest.skipIf(SANITIZED, "memory and timing checks need a plain build")
    def test_a_huge_body_is_refused_without_being_kept(self):
        before = self.peak_memory_kib()
        with socket.create_connection(("127.0.0.1", self.serve.port), timeout=20) as client:
            size = 64 * 1024 * 1024
            client.sendall(("POST /v1/move HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer %s\r\n"
                            "Content-Length: %d\r\n\r\n" % (self.token, size)).encode())
            chunk = b"x" * 65536
            try:
                for _ in range(size // len(chunk)):
                    client.sendall(chunk)
            except (BrokenPipeError, ConnectionResetError):
                pass
            answer = client.recv(65536)
        self.assertTrue(answer.startswith(b"HTTP/1.1 413"), answer[:40])
        # Growth, not the peak itself: a sanitizer build starts far above a plain one.
        growth = self.peak_memory_kib() - before
        self.assertLess(growth, 32 * 1024, "peak memory grew by %d KiB" % growth)
        self.assertEqual(self.call("GET", "/v1/position")[0], 200)

    def raw(self):
        return socket.create_connection(("127.0.0.1", self.serve.port), timeout=10)

    def head(self, path="/v1/position", version="HTTP/1.1", extra=""):
        return ("GET %s %s\r\nHost: 127.0.0.1\r\nAuthorization: Bearer %s\r\n%s\r\n" %
                (path, version, self.token, extra)).encode()

    @staticmethod
    def read_until_closed(connection, limit):
        """What arrives until the server closes, and when; None as the time if it did not
        within `limit` seconds."""
        connection.settimeout(limit)
        start, received = time.monotonic(), b""
        try:
            while True:
                chunk = connection.recv(65536)
                if not chunk:
                    return received, time.monotonic() - start
                received += chunk
        except socket.timeout:
            return received, None

    @unittest.skipIf(SANITIZED, "memory and timing checks need a plain build")
    def test_an_incomplete_head_or_body_is_cut_off_after_two_seconds(self):
        short_body = (b"POST /v1/move HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                      self.token.encode() + b"\r\nContent-Length: 30\r\n\r\n{\"axis\"")
        for answered_first, sent, expected in [
                (False, b"", b""), (False, b"GET /v1/position HTTP/1.1\r\nHost: x\r\n", b""),
                # After an answer the next head has two seconds from its first byte.
                (True, b"GET /v1/position HTTP/1.1\r\n", b""),
                (False, short_body, b"HTTP/1.1 400"), (True, short_body, b"HTTP/1.1 400")]:
            with self.subTest(answered_first=answered_first, sent=sent[:30]), \
                    self.raw() as slow:
                if answered_first:
                    slow.sendall(self.head("/"))
                    self.assertTrue(slow.recv(65536).startswith(b"HTTP/1.1 200"))
                    time.sleep(2.5)
                slow.sendall(sent)
                start = time.monotonic()
                self.assertEqual(self.call("GET", "/v1/position")[0], 200)
                answer, _ = self.read_until_closed(slow, 6)
                elapsed = time.monotonic() - start
                self.assertTrue(answer.startswith(expected), answer)
                if expected:
                    self.assertIn(b'"the body is shorter than its Content-Length"', answer)
                self.assertGreater(elapsed, 1.5)
                self.assertLess(elapsed, 4)

    @unittest.skipIf(SANITIZED, "memory and timing checks need a plain build")
    def test_a_refused_connection_is_closed_while_an_earlier_answer_still_waits(self):
        # The first request waits on the hung camera; the second is too large. Its refusal
        # carries the headers of every answer, and the connection, no longer served, is
        # closed by its deadline although the first answer never came: sending to it then
        # fails.
        with self.hung(), self.raw() as client:
            client.sendall(self.head("/v1/position"))
            time.sleep(0.3)
            size = 256 * 1024
            client.sendall(b"POST /v1/move HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           b"Content-Length: %d\r\n\r\n" % size + b"x" * size)
            answer, _ = self.read_until_closed(client, 2)
            self.assertTrue(answer.startswith(b"HTTP/1.1 413"), answer[:40])
            self.assertIn(b"\r\nX-Content-Type-Options: nosniff\r\n", answer)
            self.assertIn(b"\r\nConnection: close\r\n", answer)
            time.sleep(3)
            with self.assertRaises(OSError, msg="the server still holds the connection"):
                for _ in range(3):
                    client.sendall(b"x")
                    time.sleep(0.2)
        # The position asked first is answered once the camera answers again.
        self.assertEqual(self.call("GET", "/v1/position")[0], 200)

    def test_connection_close_and_http_1_0_end_the_connection_right_after_the_answer(self):
        for version, extra, closes in [("HTTP/1.1", "Connection: close\r\n", True),
                                       ("HTTP/1.1", "Connection: Close\r\n", True),
                                       ("HTTP/1.0", "", True),
                                       ("HTTP/1.1", "", False)]:
            with self.subTest(version=version, extra=extra), self.raw() as client:
                client.sendall(self.head("/v1/scenes", version, extra))
                answer, after = self.read_until_closed(client, 1)
                self.assertTrue(answer.startswith(b"HTTP/1.1 200"), answer[:40])
                self.assertEqual(b"\r\nConnection: close\r\n" in answer, closes)
                if closes:
                    self.assertIsNotNone(after, "still open a second after the answer")
                    self.assertLess(after, 0.5)
                    continue
                self.assertIsNone(after, "a keep-alive connection was closed")
                # Kept past the time a new connection has for its head, its next request
                # has the same time from its own first byte.
                time.sleep(1.5)
                client.sendall(self.head("/v1/scenes")[:10])
                time.sleep(1.5)
                client.sendall(self.head("/v1/scenes")[10:])
                answer, _ = self.read_until_closed(client, 1)
                self.assertTrue(answer.startswith(b"HTTP/1.1 200"), answer[:40])

    @unittest.skipIf(SANITIZED, "memory and timing checks need a plain build")
    def test_sixteen_slow_holders_leave_room_for_authorised_requests(self):
        stop = threading.Event()

        def holder():
            # One byte every second and a half, never a whole head; again when cut off.
            while not stop.is_set():
                try:
                    with self.raw() as slow:
                        for byte in b"GET /v1/position HTTP/1.1\r\nHost: x\r\n":
                            if stop.wait(1.5):
                                return
                            slow.sendall(bytes([byte]))
                except OSError:
                    pass

        holders = [threading.Thread(target=holder) for _ in range(16)]
        for thread in holders:
            thread.start()
        slowest = 0
        try:
            time.sleep(0.5)
            for _ in range(25):
                start = time.monotonic()
                status, answer = self.call("GET", "/v1/position")
                slowest = max(slowest, time.monotonic() - start)
                self.assertEqual(status, 200, answer)
                time.sleep(0.2)
        finally:
            stop.set()
            for thread in holders:
                thread.join()
        self.assertLess(slowest, 2.5)

    def hung(self):
        """The camera hangs until the block ends."""
        test = self

        class Hang:
            def __enter__(self):
                open(test.serve.hang_file, "w").close()

            def __exit__(self, *_):
                os.remove(test.serve.hang_file)
        return Hang()

    def test_what_needs_no_camera_is_answered_while_the_camera_hangs(self):
        results = []
        with self.hung():
            waiting = threading.Thread(
                target=lambda: results.append(self.call("GET", "/v1/position")))
            waiting.start()
            time.sleep(0.3)
            for method, path, body, expected in [
                    ("GET", "/v1/scenes", None, 200), ("GET", "/v1/window", None, 503),
                    ("POST", "/v1/recall", {"centre": "Centro", "classroom": "Aula",
                                            "scene": "Nada"}, 404),
                    ("GET", "/", None, 200), ("GET", "/v1/nothing", None, 404)]:
                with self.subTest(path=path):
                    start = time.monotonic()
                    self.assertEqual(self.call(method, path, body)[0], expected)
                    self.assertLess(time.monotonic() - start, 0.5)
            self.assertTrue(waiting.is_alive(), "the position did not wait on the camera")
        waiting.join()
        self.assertEqual(results[0][0], 200)

    def test_a_seventeenth_request_in_flight_is_told_to_come_back(self):
        results = []
        with self.hung():
            waiting = [threading.Thread(
                target=lambda: results.append(self.call("GET", "/v1/position")[0]))
                for _ in range(16)]
            for thread in waiting:
                thread.start()
            time.sleep(0.5)
            self.assertEqual(self.call("GET", "/v1/scenes"),
                             (503, {"error": "too many clients at once"}))
            # Neither the page nor a refused token takes a place.
            self.assertEqual(self.call("GET", "/")[0], 200)
            self.assertEqual(self.call("GET", "/v1/scenes", token="wrong")[0], 401)
        for thread in waiting:
            thread.join()
        self.assertEqual(results, [200] * 16)
        self.assertEqual(self.call("GET", "/v1/scenes")[0], 200)

    def test_a_thousand_requests_from_sixteen_clients_are_all_answered(self):
        failures = []

        def client(n):
            connection = http.client.HTTPConnection("127.0.0.1", self.serve.port, timeout=30)
            for i in range(1000 // 16 + (1 if n < 1000 % 16 else 0)):
                path = ["/v1/position", "/v1/scenes"][i % 2]
                status, answer = self.call("GET", path, connection=connection)
                if status != 200 or (path == "/v1/scenes") != isinstance(answer, list):
                    failures.append((path, status, answer))
            connection.close()

        threads = [threading.Thread(target=client, args=(n,)) for n in range(16)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(failures, [])

    def peak_memory_kib(self):
        with open("/proc/%d/status" % self.serve.process.pid) as f:
            return [int(line.split()[1]) for line in f if line.startswith("VmHWM:")][0]


class ServeRules(unittest.TestCase):
    def run_serve(self, home, *arguments):
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated")
        return subprocess.run([CAMCTL, "serve", *arguments], env=env, capture_output=True,
                              timeout=20)

    def test_https_with_a_certificate_made_by_openssl(self):
        with tempfile.TemporaryDirectory() as home:
            cert, key = os.path.join(home, "cert.pem"), os.path.join(home, "key.pem")
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                            "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=localhost",
                            "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"],
                           check=True, capture_output=True)
            serve = Serve(home, "--tls-cert", cert, "--tls-key", key, "--allow-host", "aula.lan")
            try:
                context = ssl.create_default_context(cafile=cert)
                for host, expected in [(None, 200), ("aula.lan", 200), ("otra.lan", 421)]:
                    with self.subTest(host=host):
                        connection = http.client.HTTPSConnection("127.0.0.1", serve.port,
                                                                 context=context, timeout=20)
                        headers = {"Authorization": "Bearer " + serve.token()}
                        if host:
                            headers["Host"] = host
                        connection.request("GET", "/v1/position", headers=headers)
                        self.assertEqual(connection.getresponse().status, expected)
                        connection.close()
                # Plain HTTP to the HTTPS port gets no answer, and the server goes on.
                plain = http.client.HTTPConnection("127.0.0.1", serve.port, timeout=20)
                with self.assertRaises((http.client.HTTPException, ConnectionError)):
                    plain.request("GET", "/v1/position")
                    plain.getresponse()
                plain.close()
                connection = http.client.HTTPSConnection("127.0.0.1", serve.port,
                                                         context=context, timeout=20)
                connection.request("GET", "/")
                self.assertEqual(connection.getresponse().status, 200)
                connection.close()
            finally:
                self.assertEqual(serve.stop(), b"a new token is in %s\n" % os.path.join(
                    home, ".config/norq-camctl/serve-token").encode())

    def test_tls_options_go_together_and_a_clear_token_beyond_loopback_is_warned_of(self):
        with tempfile.TemporaryDirectory() as home:
            run = self.run_serve(home, "--listen", "127.0.0.1:0", "--tls-cert", "/nothing")
            self.assertEqual(run.returncode, 2)
            self.assertIn(b"--tls-cert and --tls-key go together", run.stderr)
            run = self.run_serve(home, "--listen", "127.0.0.1:0", "--tls-cert", "/nothing",
                                 "--tls-key", "/nothing")
            self.assertEqual(run.returncode, 2)
            self.assertIn(b"cannot serve HTTPS: /nothing", run.stderr)
            serve = Serve.beyond_loopback(home)
            self.assertIn(b"the token travels in clear", serve.stop())


    def test_listening_beyond_loopback_needs_an_explicit_token_file(self):
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated")
            run = subprocess.run([CAMCTL, "serve", "--listen", "0.0.0.0:0"], env=env,
                                 capture_output=True, timeout=20)
            self.assertEqual(run.returncode, 2)
            self.assertIn(b"--token-file", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(home, ".config")))

    def test_a_token_file_others_can_read_is_refused_and_a_new_one_is_said_once(self):
        with tempfile.TemporaryDirectory() as home:
            path = os.path.join(home, "token")
            self.assertIn(("a new token is in " + path).encode(),
                          Serve(home, "--token-file", path).stop())
            self.assertEqual(Serve(home, "--token-file", path).stop(), b"")
            os.chmod(path, 0o644)
            env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated")
            run = subprocess.run([CAMCTL, "serve", "--listen", "127.0.0.1:0", "--token-file", path],
                                 env=env, capture_output=True, timeout=20)
            self.assertEqual(run.returncode, 2)
            self.assertIn(b"other users may read it", run.stderr)

    def refused_token(self, home, path):
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated")
        return subprocess.run([CAMCTL, "serve", "--listen", "127.0.0.1:0", "--token-file", path],
                              env=env, capture_output=True, timeout=5)

    def test_a_token_file_that_is_not_a_regular_file_is_refused_at_once(self):
        with tempfile.TemporaryDirectory() as home:
            fifo, folder = os.path.join(home, "fifo"), os.path.join(home, "folder")
            os.mkfifo(fifo, 0o600)
            os.mkdir(folder, 0o700)
            for path in [fifo, folder]:
                with self.subTest(path=path):
                    run = self.refused_token(home, path)  # a wait on the FIFO times out here
                    self.assertEqual(run.returncode, 2)
                    self.assertIn(b"it is not a regular file", run.stderr)

    def test_the_token_is_the_file_but_for_one_final_line_break(self):
        token = "0123456789abcdef0123"
        with tempfile.TemporaryDirectory() as home:
            path = os.path.join(home, "token")
            for text in [token + " \n", token + "\t\n", token + "\r\n", token + "\n\n",
                         " " + token + "\n", "0123456789 abcdef\n"]:
                with self.subTest(text=text):
                    with open(path, "w") as f:
                        f.write(text)
                    os.chmod(path, 0o600)
                    run = self.refused_token(home, path)
                    self.assertEqual(run.returncode, 2)
                    self.assertIn(b"blank or control character", run.stderr)
            for text in [token, token + "\n"]:
                with self.subTest(text=text):
                    with open(path, "w") as f:
                        f.write(text)
                    serve = Serve(home, "--token-file", path)
                    try:
                        connection = http.client.HTTPConnection("127.0.0.1", serve.port, timeout=5)
                        for sent, status in [(token, 200), (token + "0", 401),
                                             (token[:-1], 401)]:
                            connection.request("GET", "/v1/scenes",
                                               headers={"Authorization": "Bearer " + sent})
                            response = connection.getresponse()
                            response.read()
                            self.assertEqual(response.status, status, sent)
                        connection.close()
                    finally:
                        serve.stop()

    def test_without_an_absolute_home_the_default_token_is_refused_like_the_store(self):
        with tempfile.TemporaryDirectory() as folder:
            for home in [None, "", "relative"]:
                with self.subTest(home=home):
                    env = dict(os.environ, XDG_RUNTIME_DIR=folder, NORQ_USB_BACKEND="simulated")
                    env.pop("XDG_CONFIG_HOME", None)
                    env.pop("HOME", None)
                    if home is not None:
                        env["HOME"] = home
                    run = subprocess.run([CAMCTL, "serve", "--listen", "127.0.0.1:0"], env=env,
                                         cwd=folder, capture_output=True, timeout=20)
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(b"there is no scene store: HOME is not", run.stderr)
                    self.assertEqual(os.listdir(folder), [], "nothing made")



class TwoCamerasOverHttp(unittest.TestCase):
    """The supported camera and a webcam (serial SIMWEBCAM1, port 1-3.1), no window."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        home = cls.folder.name
        write_store(home, [("Centro", "Aula", [
            scene("Publico", 20, -5, 300, "SIMWEBCAM1", "1-3.1"),
            scene("Patio", 3, 3, 3, "GONE", "9-9")])])
        cls.serve = Serve(home, webcams=1)
        cls.token = cls.serve.token()

    @classmethod
    def tearDownClass(cls):
        cls.serve.stop()
        cls.folder.cleanup()

    call = HttpApi.call

    def test_cameras_lists_the_rows_of_cameras_json(self):
        status, rows = self.call("GET", "/v1/cameras")
        self.assertEqual(status, 200)
        self.assertEqual([row["serial"] for row in rows][-1], "SIMWEBCAM1")
        web = rows[-1]
        self.assertEqual((web["port"], web["panTilt"], web["zoom"]), ("1-3.1", True, True))
        self.assertEqual(sorted(web), sorted(["product", "vendorId", "productId", "serial",
                                              "port", "device", "panTilt", "zoom",
                                              "continuous"]))

    def test_move_and_position_take_a_camera_by_serial_or_port(self):
        before = self.call("GET", "/v1/position")[1]
        pan = self.call("GET", "/v1/position?camera=SIMWEBCAM1")[1]["pan"]
        self.assertEqual(self.call("POST", "/v1/move",
                                   {"axis": "pan", "steps": 8, "camera": "SIMWEBCAM1"})[0], 200)
        for named in ("SIMWEBCAM1", "1-3.1"):
            status, position = self.call("GET", "/v1/position?camera=" + named)
            self.assertEqual((status, position["pan"]), (200, pan + 8), named)
        self.assertEqual(self.call("GET", "/v1/position")[1], before, "the default camera stays")
        cases = [("POST", "/v1/move", {"axis": "pan", "steps": 1, "camera": "GONE"}, 503,
                  "camera GONE is not attached"),
                 ("GET", "/v1/position?camera=GONE", None, 503, "camera GONE is not attached"),
                 ("POST", "/v1/move", {"axis": "pan", "steps": 1, "camera": 7}, 400, None),
                 ("GET", "/v1/position?camera=", None, 400, None)]
        for method, path, body, status, error in cases:
            with self.subTest(path=path, body=body):
                got, answer = self.call(method, path, body)
                self.assertEqual(got, status)
                if error:
                    self.assertEqual(answer, {"error": error})
        self.assertEqual(self.call("GET", "/v1/position")[1], before)

    def test_a_scene_goes_to_its_own_camera_or_nowhere(self):
        before = self.call("GET", "/v1/position")[1]
        self.assertEqual(self.call("POST", "/v1/recall", {
            "centre": "Centro", "classroom": "Aula", "scene": "Publico"})[0], 200)
        self.assertEqual(self.call("GET", "/v1/position?camera=SIMWEBCAM1")[1],
                         {"pan": 20, "tilt": -5, "zoom": 300})
        status, answer = self.call("POST", "/v1/recall", {
            "centre": "Centro", "classroom": "Aula", "scene": "Patio"})
        self.assertEqual((status, answer), (503, {"error": "camera GONE is not attached"}))
        self.assertEqual(self.call("GET", "/v1/position")[1], before)
        self.assertEqual(self.call("GET", "/v1/position?camera=SIMWEBCAM1")[1]["pan"], 20)

    def test_the_windows_saved_choice_is_followed_and_its_change_seen_at_the_next_request(self):
        settings = os.path.join(self.serve.home, ".config/Norq/Control de camara.conf")
        os.makedirs(os.path.dirname(settings), exist_ok=True)
        self.call("POST", "/v1/move", {"axis": "pan", "steps": 8, "camera": "SIMWEBCAM1"})
        default = self.call("GET", "/v1/position")[1]
        webcam = self.call("GET", "/v1/position?camera=SIMWEBCAM1")[1]
        self.assertNotEqual(default, webcam)
        try:
            with open(settings, "w") as f:
                f.write("[Camera%20In%20Use]\nSerial=SIMWEBCAM1\n")
            self.assertEqual(self.call("GET", "/v1/position")[1], webcam, "just written")
            # Long enough unchanged that serve keeps what it read; a change must still show.
            time.sleep(1.2)
            for _ in range(2):
                self.assertEqual(self.call("GET", "/v1/position")[1], webcam, "kept")
        finally:
            os.remove(settings)
        self.assertEqual(self.call("GET", "/v1/position")[1], default, "removed")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
