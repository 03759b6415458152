#!/usr/bin/env python3
"""Writes a .prs archive the way another desktop would, with Python's zipfile (no libzip):

    make_interop_archive.py KIND OUT KEY_HEX SHIFT

Every classroom file is a scene file (enciphered with KEY_HEX and SHIFT) of one scene named
"escenas de " + its path in the store (NFC, "/"-separated), so the test knows what each one
must hold wherever its name came from. KIND is one of:

  macos-finder   Finder's "Compress" of the Presets folder: decomposed (NFD) UTF-8 names
                 without the UTF-8 flag, .DS_Store files, a __MACOSX tree of AppleDouble files
  macos-inside   the same made inside the Presets folder (no Presets/ component), with a
                 custom-folder "Icon\\r" file
  windows        Explorer's "Send to > Compressed folder": MS-DOS host, "\\" separators,
                 folders marked by attribute 0x10 alone, code page 437 names, Thumbs.db and
                 desktop.ini
  unicode-path   Info-ZIP style: a lossy code page 437 name and the real one in the
                 Unicode Path extra field (0x7075)
  no-folders     only file entries, the folders implied by the paths
  streamed       written to a pipe (zip - … | …): sizes and CRCs in data descriptors after
                 each entry's data, zeros in its local header
"""

import json
import struct
import sys
import unicodedata
import zipfile
import zlib

from scene_file_reference import encipher

MSDOS, UNIX = 0, 3
FOLDER_ATTRIBUTE = 0x10


class RawName(zipfile.ZipInfo):
    """An entry whose name bytes and UTF-8 flag are exactly what the caller says."""

    def __init__(self, raw, utf8_flag, system, attributes):
        # The name zipfile keys its entries by; never written.
        super().__init__(raw.decode("latin-1"))
        self.raw = raw
        self.utf8_flag = utf8_flag
        self.create_system = system
        self.external_attr = attributes

    def _encodeFilenameFlags(self):
        flags = self.flag_bits | 0x800 if self.utf8_flag else self.flag_bits & ~0x800
        return self.raw, flags


SCENE_KEY = {}


def content(store_path):
    name = "escenas de " + unicodedata.normalize("NFC", store_path)
    # The members in the order, and the spacing, the program writes them.
    scenes = ('[{"Name":' + json.dumps(name, ensure_ascii=False) +
              ',"DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":0,"Pan":0,"Zoom":0}]')
    return encipher(scenes.encode(), SCENE_KEY["hex"], SCENE_KEY["shift"])


def nfd(text):
    return unicodedata.normalize("NFD", text)


def add(archive, raw, data=b"", utf8_flag=False, system=UNIX, attributes=0o100644 << 16,
        extra=b""):
    info = RawName(raw, utf8_flag, system, attributes)
    info.extra = extra
    info.compress_type = zipfile.ZIP_DEFLATED
    archive.writestr(info, data)


def unix_folder(archive, name):
    add(archive, name.encode(), attributes=(0o40755 << 16) | FOLDER_ATTRIBUTE)


def macos(archive, prefix):
    """prefix is "Presets/" or ""."""
    if prefix:
        unix_folder(archive, nfd(prefix))
    add(archive, (prefix + ".DS_Store").encode(), b"\0\0\0\1Bud1")
    for store_path in ("Colegio Público/Aula María.presets", "Aula Ñ.presets"):
        if "/" in store_path:
            unix_folder(archive, nfd(prefix + store_path.split("/")[0] + "/"))
            add(archive, nfd(prefix + store_path.split("/")[0] + "/.DS_Store").encode(),
                b"\0\0\0\1Bud1")
        add(archive, nfd(prefix + store_path).encode(), content(store_path))
    unix_folder(archive, "__MACOSX/")
    if prefix:
        unix_folder(archive, "__MACOSX/" + nfd(prefix))
    add(archive, nfd("__MACOSX/" + prefix + "._Aula Ñ.presets").encode(), b"\0\5\26\7AppleDouble")
    add(archive, nfd("__MACOSX/" + prefix + "Colegio Público/._Aula María.presets").encode(),
        b"\0\5\26\7AppleDouble")
    if not prefix:
        add(archive, b"Icon\r", b"")


def windows(archive):
    def folder(name):
        add(archive, name.encode("cp437"), system=MSDOS, attributes=FOLDER_ATTRIBUTE)

    def file(store_path, dos_name):
        add(archive, dos_name.encode("cp437"), content(store_path), system=MSDOS,
            attributes=0x20)

    folder("Presets")
    folder("Presets\\Niño")
    file("Niño/Aula Música.presets", "Presets\\Niño\\Aula Música.presets")
    file("Sala única.presets", "Presets\\Sala única.presets")
    file("Thumbs.db", "Presets\\Thumbs.db")
    file("desktop.ini", "Presets\\Niño\\desktop.ini")


def unicode_path(archive):
    for store_path in ("Cañada/Aula Ω.presets", "Aula Ω.presets"):
        real = "Presets/" + store_path
        lossy = real.replace("Ω", "_").encode("cp437")
        field = struct.pack("<BI", 1, zlib.crc32(lossy)) + real.encode()
        add(archive, lossy, content(store_path), system=MSDOS, attributes=0x20,
            extra=struct.pack("<HH", 0x7075, len(field)) + field)


def no_folders(archive):
    for store_path in ("Centro/Aula.presets", "Aula 1.presets", "Centro B/Sala.presets"):
        add(archive, ("Presets/" + store_path).encode(), content(store_path), utf8_flag=True)


class Pipe:
    """A file that cannot seek, as a pipe: zipfile then writes data descriptors."""

    def __init__(self, path):
        self.file = open(path, "wb")

    def write(self, data):
        return self.file.write(data)

    def flush(self):
        self.file.flush()

    def close(self):
        self.file.close()


def main():
    kind, out = sys.argv[1], sys.argv[2]
    SCENE_KEY.update(hex=sys.argv[3], shift=int(sys.argv[4]))
    if kind == "streamed":
        pipe = Pipe(out)
        with zipfile.ZipFile(pipe, "w", zipfile.ZIP_DEFLATED) as archive:
            for store_path in ("Centro/Aula.presets", "Aula 1.presets"):
                archive.writestr("Presets/" + store_path, content(store_path))
        pipe.close()
        return
    makers = {
        "macos-finder": lambda a: macos(a, "Presets/"),
        "macos-inside": lambda a: macos(a, ""),
        "windows": windows,
        "unicode-path": unicode_path,
        "no-folders": no_folders,
    }
    with zipfile.ZipFile(out, "w") as archive:
        makers[kind](archive)


if __name__ == "__main__":
    main()
