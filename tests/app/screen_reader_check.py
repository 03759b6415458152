#!/usr/bin/python3
# The window as a screen reader reads it over AT-SPI, the desktop's accessibility bus: the
# names, roles and label relations Orca would speak, and what it hears after a move. Run under
# an X display and a private D-Bus session: screen_reader_check.py PROGRAM
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def walk(node, into):
    into.append(node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, into)
    return into


def relations(node, kind):
    return [r.get_target(0) for r in node.get_relation_set() if r.get_relation_type() == kind]


def find_application(name, seconds=20):
    desktop = Atspi.get_desktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                frames = [n for n in walk(app, []) if n.get_role() == Atspi.Role.FRAME]
                if frames and frames[0].get_name():
                    return app
        time.sleep(0.2)
    return None


def run_loop(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main():
    Atspi.init()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    window = subprocess.Popen([PROGRAM], env=env)
    try:
        app = find_application("norq-control")
        if app is None:
            print("FAIL: the window never showed on the accessibility bus")
            return 1
        nodes = walk(app, [])
        by_role = lambda role: [n for n in nodes if n.get_role() == role]

        buttons = by_role(Atspi.Role.PUSH_BUTTON)
        names = [b.get_name() for b in buttons]
        check(len(buttons) == 12, f"12 buttons, found {names}")
        check(all(n.strip() for n in names), f"a button without a name: {names}")
        check(len(set(names)) == len(names), f"two buttons read alike: {names}")
        for node in buttons + by_role(Atspi.Role.COMBO_BOX):
            description = node.get_description() or ""
            check("<" not in description, f"markup in {node.get_name()!r}: {description!r}")
            check(description != node.get_name(), f"{node.get_name()!r} says its name twice")

        pickers = by_role(Atspi.Role.COMBO_BOX)
        labels = sorted(t.get_name() for p in pickers
                        for t in relations(p, Atspi.RelationType.LABELLED_BY))
        check(labels == sorted(["Centro", "Aula/Espacio", "Escena"]),
              f"drop-downs labelled by {labels}")

        images = sorted(n.get_name() for n in by_role(Atspi.Role.IMAGE))
        check(images == ["Norq", "Tovik"], f"logos read as {images}")
        check(not [n for n in by_role(Atspi.Role.FILLER)
                   if not n.get_name() and n.get_child_count() == 0],
              "an unnamed empty filler")

        statuses = by_role(Atspi.Role.STATUS_BAR)
        check(len(statuses) == 1, f"{len(statuses)} status bars")
        if len(statuses) != 1:
            return 1
        status = statuses[0]

        # A move is heard once on the status line, as the reader would speak it.
        heard = []

        def on_name(event):
            if event.source == status:
                heard.append(event.source.get_name())

        listener = Atspi.EventListener.new(on_name)
        listener.register("object:property-change:accessible-name")
        left = [b for b in buttons if b.get_name() == "Izquierda"]
        check(len(left) == 1, "no Izquierda button")
        if left:
            left[0].do_action(0)
            run_loop(1.5)
        check(heard == ["Cámara movida"], f"after a move the reader heard {heard}")

        # The name prompt's field reads as its question.
        add = [b for b in buttons if b.get_name() == "Añadir centro"]
        if add:
            add[0].do_action(0)
            run_loop(1.0)
            # A question in a message box reads as an alert, a plain dialog as a dialog.
            dialogs = [n for n in walk(app, [])
                       if n.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT)]
            check(len(dialogs) == 1, f"{len(dialogs)} dialogs after Añadir centro")
            for dialog in dialogs:
                fields = [n for n in walk(dialog, []) if n.get_role() == Atspi.Role.TEXT]
                check(len(fields) == 1, f"{len(fields)} fields in the name prompt")
                for field in fields:
                    asked = [t.get_name() for t in relations(field, Atspi.RelationType.LABELLED_BY)]
                    check(asked == ["Introduzca el nombre del centro"] and
                          field.get_name() == asked[0],
                          f"the name prompt's field reads {field.get_name()!r}, labelled by {asked}")
        listener.deregister("object:property-change:accessible-name")
    finally:
        window.terminate()
        window.wait(10)
    print("screen reader check:", "passed" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
