#!/usr/bin/env python3
"""The catalogues against the sources as they are now: lupdate runs on copies of them, and
a text added without translation (unfinished), one left behind by the sources (vanished or
obsolete), a translation that drops a %N, or a fixed window text of the program that is
missing or appears twice, fails."""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The Spanish window texts of the program's first design: labels, buttons and dialogs.
FIXED_TEXTS = [
    "Norq. Control de cámara", "Centro", "Aula/Espacio", "Escena", "Añadir", "Eliminar",
    "Arriba", "Izquierda", "Derecha", "Abajo", "Acercar", "Alejar", "OK", "Cancelar",
    "Confirmar", "Aceptar",
    "Introduzca el nombre del centro", "¿Seguro que desea eliminar el centro?",
    "Introduzca el nombre del aula o espacio", "¿Seguro que desea eliminar el aula o espacio?",
    "Introduzca el nombre de la escena", "¿Seguro que desea eliminar la escena?",
    "Error en la comunicación con la cámara",
    "AVISO IMPORTANTE",
    "El fichero a importar tiene que estar en la carpeta de DESCARGAS para que la importación "
    "se realice correctamente.",
    "Escoge un fichero de escenas", "Importación",
    "Atención, las escenas podrían sobreescribirse si tienen el mismo nombre",
    "Importación realizada con éxito. Por favor REINICIE la aplicación.",
    "Para mas información, contacte con ", "Versión ",
]


def sources(root, folders):
    found = []
    for folder in folders:
        base = root / folder
        if base.is_dir():
            found += sorted(str(p) for p in base.rglob("*") if p.suffix in (".cpp", ".h"))
    return found


def lupdate(tool, root, files, ts):
    listing = ts.with_suffix(".lst")
    listing.write_text("\n".join(files) + "\n", encoding="utf-8")
    run = subprocess.run([tool, "-I", str(root), "-locations", "none", "-silent",
                          "@" + str(listing), "-ts", str(ts)], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"lupdate failed on {ts.name}:\n{run.stderr}")


# One quote style per language, as the window writes it: « » where Spanish does, “ ” in
# English. A straight double quote is never a quotation mark in a reader's text.
QUOTES = {"en": ("“", "”", "«»\""), "default": ("«", "»", "“”\"")}


def quote_problems(where, source, text, language):
    opening, closing, foreign = QUOTES.get(language, QUOTES["default"])
    # Values to be typed on a command line ("{100,-200}") keep the shell's own quotes.
    foreign = foreign.replace('"', "") if '"{' in source else foreign
    found = [f"{where}: {mark!r} is not this language's quote" for mark in foreign if mark in text]
    if text.count(opening) != text.count(closing):
        found.append(f"{where}: {opening} and {closing} do not pair")
    return found


def problems(ts, fixed, language):
    found = []
    seen = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            where = f"{ts.name}: [{name}] {source!r}"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{where} is {kind or 'untranslated'}")
                continue
            text = translation.text or ""
            if not text.strip():
                found.append(f"{where} has an empty translation")
            found += quote_problems(where, source, text, language)
            markers = sorted(set(re.findall(r"%\d", source)))
            if markers != sorted(set(re.findall(r"%\d", text))):
                found.append(f"{where}: the translation does not keep {' '.join(markers)}")
            seen[source] = seen.get(source, 0) + 1
    for text in fixed:
        if seen.get(text, 0) != 1:
            found.append(f"{ts.name}: {text!r} appears {seen.get(text, 0)} times, not once")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--folders", nargs="+", required=True)
    parser.add_argument("--english-sources", nargs="+", required=True)
    args = parser.parse_args()

    catalogues = args.root / "translations"
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        all_sources = sources(args.root, args.folders)
        for language in args.languages + ["es"]:
            ts = scratch / f"norq_{language}.ts"
            shutil.copy(catalogues / ts.name, ts)
            files = args.english_sources if language == "es" else all_sources
            lupdate(args.lupdate, args.root, files, ts)
            found += problems(ts, [] if language == "es" else FIXED_TEXTS, language)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} problems; run the norq_translations_lupdate target, then "
              "translate what it marks unfinished", file=sys.stderr)
        return 1
    print("every catalogue is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
