#!/usr/bin/env python3
"""The room's page in headless Chromium against serve and a window (offscreen) on the
simulated camera. Prints p50 and p99 of

  - tap to recall request: from a scene button's click to the start of its POST /v1/recall,
    beside the floor of a click reaching a bare listener in the same page;
  - outside change to page update: from sending a recall to serve (another client) to the
    page's status line naming the scene, beside the floor of that recall's own answer.

Usage: bench_room_page.py NORQ_CAMCTL NORQ_CONTROL SCENE_FILE_WRITER KEY_HEX SHIFT [ROUNDS]
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "remote"))
ROUNDS = int(sys.argv[6]) if len(sys.argv) > 6 else 50
sys.argv = sys.argv[:6]
import room_page_test as page  # noqa: E402  (its fixture: store, window, serve, browser)

from selenium.webdriver.common.by import By  # noqa: E402


def quantiles(values):
    values = sorted(values)
    return values[len(values) // 2], values[min(len(values) - 1, int(len(values) * 0.99))]


def line(name, figure, floor):
    print("%-34s p50 %7.2f ms  p99 %7.2f ms   floor p50 %7.2f ms  p99 %7.2f ms"
          % ((name,) + quantiles(figure) + quantiles(floor)))


def main():
    fixture = page.RoomPage("run")
    page.RoomPage.setUpClass()
    fixture.setUp()
    try:
        driver = fixture.open()
        names = [b.get_attribute("data-scene")
                 for b in driver.find_elements(By.CSS_SELECTOR, "#scenes button")]
        taps, fetches, changes, answers = [], [], [], []
        for round in range(ROUNDS):
            name = names[round % len(names)]
            # Tap: the click's time, then the request's start in the page's own clock.
            driver.execute_script("performance.clearResourceTimings()")
            clicked = driver.execute_script(
                "const t = performance.now(); arguments[0].click(); return t",
                fixture.scene_button(driver, name))
            fixture.wait_for(driver, lambda d: fixture.status(d) == "Cámara en «%s»" % name)
            start = driver.execute_script(
                "return performance.getEntriesByType('resource')"
                ".filter(e => e.name.endsWith('/v1/recall')).pop().startTime")
            taps.append(start - clicked)
            fetches.append(driver.execute_script(
                "const b = document.createElement('button'); let seen = 0;"
                "b.addEventListener('click', () => { seen = performance.now(); });"
                "const t = performance.now(); b.click(); return seen - t"))
            # Outside change: another client recalls; the page hears of it through events.
            other = names[(round + 1) % len(names)]
            driver.execute_script(
                "window.benchSeen = 0; new MutationObserver(() => { if (!window.benchSeen &&"
                " document.getElementById('status').textContent === arguments[0])"
                " window.benchSeen = performance.timeOrigin + performance.now(); })"
                ".observe(document.getElementById('status'), {childList: true, subtree: true,"
                " characterData: true})", "Cámara en «%s»" % other)
            sent = time.time() * 1000
            status, _ = fixture.api("POST", "/v1/recall", {
                "centre": driver.find_element(By.ID, "centre").get_attribute("value"),
                "classroom": driver.find_element(By.ID, "classroom").get_attribute("value"),
                "scene": other})
            answered = time.time() * 1000
            assert status == 200, status
            seen = fixture.wait_for(driver, lambda d: d.execute_script("return window.benchSeen"))
            changes.append(seen - sent)
            answers.append(answered - sent)
        print("%d rounds, scenes %s" % (ROUNDS, ", ".join(names)))
        line("tap to recall request", taps, fetches)
        line("outside change to page update", changes, answers)
    finally:
        fixture.tearDown()
        page.RoomPage.tearDownClass()


if __name__ == "__main__":
    main()
