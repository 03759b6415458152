#!/usr/bin/env python3
"""Writes the scene-file text for the JSON text on stdin, without the program's own code.

Usage: scene_file_reference.py KEY_HEX SHIFT < json > file
The layers: base64, every byte + SHIFT, 0xC2 before every byte of 0x80 or more, three-key
Triple-DES in ECB mode with PKCS#7 padding (the openssl tool), base64.
"""
import base64
import subprocess
import sys


def encipher(json, key_hex, shift):
    inner = base64.b64encode(json)
    shifted = bytes(b + shift for b in inner)
    marked = b"".join(bytes([0xC2, b]) if b >= 0x80 else bytes([b]) for b in shifted)
    cipher = subprocess.run(["openssl", "enc", "-des-ede3", "-K", key_hex, "-nosalt"],
                            input=marked, capture_output=True, check=True).stdout
    return base64.b64encode(cipher)


if __name__ == "__main__":
    sys.stdout.buffer.write(encipher(sys.stdin.buffer.read(), sys.argv[1], int(sys.argv[2])))
