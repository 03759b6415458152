#!/usr/bin/env python3
"""The room's page in a real browser: headless Chromium through Selenium, against
norq-camctl serve and a running window (offscreen) on the simulated camera.

Usage: room_page_test.py NORQ_CAMCTL NORQ_CONTROL SCENE_FILE_WRITER KEY_HEX SHIFT [SHOT_FOLDER]
"""
import http.client
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

CAMCTL, CONTROL, WRITER, KEY, SHIFT = sys.argv[1:6]
SHOT_FOLDER = sys.argv[6] if len(sys.argv) > 6 else None
SCENES = {("Centro", "Aula"): [("Pizarra", 10, 5, 100), ("Mesa", -20, 3, 0)],
          ("Centro", "Sala"): [("Atril", 1, 1, 1)]}


def environment(home):
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, NORQ_USB_BACKEND="simulated",
               QT_QPA_PLATFORM="offscreen", LANG="es_ES.UTF-8", LANGUAGE="", LC_ALL="",
               LC_MESSAGES="")
    env.pop("XDG_CONFIG_HOME", None)
    return env


def write_store(home):
    for (centre, classroom), scenes in SCENES.items():
        rows = [{"Name": name, "DS_Path": "", "HID_Path": "", "HID_SerialNumber": "",
                 "Pan": pan, "Tilt": tilt, "Zoom": zoom} for name, pan, tilt, zoom in scenes]
        os.makedirs(os.path.join(home, "Documents/Presets", centre), exist_ok=True)
        text = subprocess.run([sys.executable, WRITER, KEY, SHIFT],
                              input=json.dumps(rows).encode(), capture_output=True,
                              check=True).stdout
        with open(os.path.join(home, "Documents/Presets", centre, classroom + ".presets"),
                  "wb") as f:
            f.write(text)


def browser(language="es", width=390, height=844):
    """A fresh headless Chromium with a profile of its own."""
    profile = tempfile.TemporaryDirectory()
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + profile.name,
                     "--lang=" + language, "--window-size=%d,%d" % (width, height)]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.profile = profile
    return driver


class RoomPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.home = cls.folder.name
        write_store(cls.home)
        env = environment(cls.home)
        cls.window = subprocess.Popen([CONTROL], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE)
        deadline = time.monotonic() + 30
        while subprocess.run([CAMCTL, "window"], env=env, capture_output=True).returncode != 0:
            if time.monotonic() > deadline or cls.window.poll() is not None:
                raise AssertionError("the window did not start")
            time.sleep(0.2)
        cls.serve = subprocess.Popen([CAMCTL, "serve", "--listen", "127.0.0.1:0"], env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = cls.serve.stdout.readline().decode()
        if not line.startswith("listening on 127.0.0.1:"):
            raise AssertionError("serve did not start: " + line)
        cls.port = int(line.strip().rsplit(":", 1)[1])
        cls.url = "http://127.0.0.1:%d/" % cls.port
        with open(os.path.join(cls.home, ".config/norq-camctl/serve-token")) as f:
            cls.token = f.read().strip()

    @classmethod
    def tearDownClass(cls):
        for process in (cls.serve, cls.window):
            process.terminate()
            process.wait(timeout=10)
        cls.folder.cleanup()

    def setUp(self):
        self.drivers = []

    def tearDown(self):
        for driver in self.drivers:
            driver.quit()
            driver.profile.cleanup()

    # ---- helpers

    def open(self, language="es", width=390, height=844, signed_in=True):
        driver = browser(language, width, height)
        self.drivers.append(driver)
        # The window size of headless Chromium has a floor; the viewport is set as a phone's.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1,
                                "mobile": True})
        driver.get(self.url)
        if signed_in:
            self.sign_in(driver, self.token)
            self.wait_for(driver, lambda d: d.find_element(By.ID, "remote").is_displayed())
            self.wait_for(driver, lambda d: d.find_elements(By.CSS_SELECTOR, "#scenes button"))
        return driver

    def sign_in(self, driver, token):
        field = self.wait_for(driver, lambda d: d.find_element(By.ID, "token").is_displayed()
                              and d.find_element(By.ID, "token"))
        field.clear()
        field.send_keys(token)
        driver.find_element(By.CSS_SELECTOR, "#login button[type=submit]").click()

    def wait_for(self, driver, condition, seconds=10):
        return WebDriverWait(driver, seconds, poll_frequency=0.02).until(condition)

    def status(self, driver):
        return driver.find_element(By.CSS_SELECTOR, "[role=status]").text

    def scene_button(self, driver, name):
        return self.wait_for(driver, lambda d: d.find_element(
            By.CSS_SELECTOR, "#scenes button[data-scene='%s']" % name))

    def api(self, method, path, body=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=20)
        headers = {"Authorization": "Bearer " + self.token}
        if body is not None:
            headers["Content-Type"] = "application/json"
        connection.request(method, path, None if body is None else json.dumps(body), headers)
        response = connection.getresponse()
        answer = json.loads(response.read() or b"null")
        connection.close()
        return response.status, answer

    def position(self):
        return self.api("GET", "/v1/position")[1]

    def camctl(self, *arguments):
        return subprocess.run([CAMCTL, *arguments], env=environment(self.home),
                              capture_output=True, timeout=20)

    def assert_no_console_errors(self, driver, allowed=()):
        errors = [entry["message"] for entry in driver.get_log("browser")
                  if entry["level"] == "SEVERE"
                  and not any(text in entry["message"] for text in allowed)]
        self.assertEqual(errors, [])

    # ---- the cases

    def test_the_token_is_asked_once_kept_across_a_reload_and_forgotten_on_request(self):
        driver = self.open(signed_in=False)
        label = driver.find_element(By.CSS_SELECTOR, "label[for=token]")
        self.assertEqual(label.text, "Clave de acceso")
        self.assertEqual(driver.find_element(By.ID, "token").get_attribute("type"), "password")
        self.sign_in(driver, "wrong")
        self.wait_for(driver, lambda d: d.find_element(By.ID, "loginError").text ==
                      "La clave no es válida")
        self.assertFalse(driver.find_element(By.ID, "remote").is_displayed())
        self.sign_in(driver, self.token)
        self.wait_for(driver, lambda d: d.find_element(By.ID, "remote").is_displayed())
        driver.refresh()
        self.wait_for(driver, lambda d: d.find_element(By.ID, "remote").is_displayed())
        self.assertFalse(driver.find_element(By.ID, "login").is_displayed())
        self.assertNotIn(self.token, driver.current_url)
        driver.find_element(By.ID, "forget").click()
        self.wait_for(driver, lambda d: d.find_element(By.ID, "login").is_displayed())
        driver.refresh()
        self.wait_for(driver, lambda d: d.find_element(By.ID, "token").is_displayed())
        self.assertIsNone(driver.execute_script("return localStorage.getItem('norq-camctl-token')"))
        # The one refused request is the wrong token's.
        self.assert_no_console_errors(driver, allowed=["401"])

    def test_a_tap_on_a_scene_recalls_it_and_the_status_names_it(self):
        driver = self.open()
        self.scene_button(driver, "Mesa").click()
        self.wait_for(driver, lambda d: self.position() == {"pan": -20, "tilt": 3, "zoom": 0})
        self.wait_for(driver, lambda d: self.status(d) == "Cámara en «Mesa»")
        self.assertEqual(self.scene_button(driver, "Mesa").get_attribute("aria-current"), "true")
        window = self.api("GET", "/v1/window")[1]
        self.assertEqual((window["scene"], window["status"], window["moving"]),
                         ("Mesa", {"kind": "atScene", "scene": "Mesa",
                                   "text": "Cámara en «Mesa»"}, False))
        self.assert_no_console_errors(driver)

    def test_an_outside_recall_shows_on_the_page_within_a_second(self):
        driver = self.open()
        self.assertEqual(self.camctl("recall", "Centro", "Sala", "Atril").returncode, 0)
        answered = time.monotonic()
        self.wait_for(driver, lambda d: self.status(d) == "Cámara en «Atril»", seconds=1)
        self.assertLess(time.monotonic() - answered, 1)
        self.assertEqual(driver.find_element(By.ID, "classroom").get_attribute("value"), "Sala")
        self.assertEqual([b.text for b in driver.find_elements(By.CSS_SELECTOR, "#scenes button")],
                         ["1\nAtril"])
        self.assert_no_console_errors(driver)

    def test_a_tap_on_the_pad_steps_a_hold_repeats_and_a_release_or_a_closed_tab_stops(self):
        driver = self.open()
        right = driver.find_element(By.CSS_SELECTOR, "[data-move=right]")
        start = self.position()["pan"]
        right.click()
        self.wait_for(driver, lambda d: self.position()["pan"] == start + 8)
        time.sleep(0.6)
        self.assertEqual(self.position()["pan"], start + 8, "a tap is one step")

        for stop in ["release", "close the tab"]:
            with self.subTest(stop=stop):
                if stop == "close the tab":
                    driver.switch_to.new_window("tab")
                    driver.get(self.url)
                    self.wait_for(driver, lambda d: d.find_element(By.ID, "remote").is_displayed())
                    right = driver.find_element(By.CSS_SELECTOR, "[data-move=right]")
                before = self.position()["pan"]
                ActionChains(driver).click_and_hold(right).perform()
                time.sleep(1.5)
                if stop == "release":
                    ActionChains(driver).release(right).perform()
                else:
                    driver.close()
                    driver.switch_to.window(driver.window_handles[0])
                time.sleep(0.3)  # the step on its way when the hold ended
                held = self.position()["pan"]
                self.assertGreater(held - before, 8, "a hold is more than one step")
                time.sleep(1)
                self.assertEqual(self.position()["pan"], held, "the moves go on after the hold")
        self.assert_no_console_errors(driver)

    def test_the_page_speaks_catalan_under_lang_ca(self):
        driver = self.open(language="ca")
        self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "ca")
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "label[for=classroom]").text,
                         "Aula/Espai")
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "[data-move=up]")
                         .get_attribute("aria-label"), "Amunt")
        self.assertEqual(driver.find_element(By.ID, "lock").text, "Bloqueja els moviments")
        first = driver.find_element(By.CSS_SELECTOR, "#scenes button")
        name = first.text.split("\n")[1]
        first.click()
        self.wait_for(driver, lambda d: self.status(d) == "Càmera a «%s»" % name)
        self.assert_no_console_errors(driver)

    def test_every_control_has_a_name_and_nothing_scrolls_sideways(self):
        for width, height, text_size in [(320, 640, "100%"), (320, 640, "200%"),
                                         (844, 390, "100%"), (390, 844, "100%")]:
            with self.subTest(width=width, height=height, text_size=text_size):
                driver = self.open(width=width, height=height)
                driver.execute_script("document.documentElement.style.fontSize = arguments[0]",
                                      text_size)
                unnamed = driver.execute_script(
                    "return [...document.querySelectorAll('button, select, input')]"
                    ".filter(e => e.offsetParent && !(e.getAttribute('aria-label') ||"
                    " e.labels?.length || e.textContent.trim())).map(e => e.outerHTML)")
                self.assertEqual(unnamed, [])
                wide = driver.execute_script(
                    "return [...document.querySelectorAll('body *')].filter(e => e.offsetParent &&"
                    " e.getBoundingClientRect().right > window.innerWidth + 0.5)"
                    ".map(e => e.tagName + '#' + e.id + '.' + e.className)")
                self.assertEqual(wide, [])
                self.assertEqual(driver.execute_script("return window.innerWidth"), width)
                if SHOT_FOLDER and (width, height, text_size) == (390, 844, "100%"):
                    Select(driver.find_element(By.ID, "classroom")).select_by_value("Aula")
                    self.scene_button(driver, "Pizarra").click()
                    self.wait_for(driver, lambda d: self.status(d) == "Cámara en «Pizarra»")
                    driver.save_screenshot(os.path.join(SHOT_FOLDER, "room-page.png"))
                self.assert_no_console_errors(driver)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
