#!/usr/bin/env python3
"""Independent reference values for FileCipherTest.cpp.

Implements the pool-file key derivation, cipher and frame from their description with
hashlib alone (no code of the program), and prints the values the test records as literals.
Run: python3 tests/model/cipher_reference.py
"""
import hashlib

SEED = b"Harborvale keeps each office pool's brackets, results and settings in one file."
M1, M2 = 37, 59
PAD, SALT1, SALT2 = b"talvemoru", b"q3hWk", b"4Tn7q"


def md5(b):
    return hashlib.md5(b).digest()


def generate_key():
    material, digest = b"", SEED
    while len(material) < 80:
        digest = md5(digest + SEED)
        material += digest
    return material[1:79]


def encryption_key(p):
    n = len(p)
    if n >= 64:
        return p
    if n < 12:
        p += PAD
    a = md5(p + str(n * M1).encode()) + md5(p + SALT1)
    return a + md5(a + str(n * M2).encode()) + md5(a + SALT2)


def encrypt(data, passphrase):
    k = encryption_key(passphrase)
    return bytes(((b + k[j % len(k)]) if k[j % len(k)] % 2 else (b - k[j % len(k)])) % 256
                 for j, b in enumerate(data))


def passphrase(n):
    # The test builds the same passphrases: lower-case letters a..z repeated.
    return bytes(ord("a") + i % 26 for i in range(n))


for n in (0, 11, 12, 63, 64, 78):
    print(f"key({n}) = {encryption_key(passphrase(n)).hex()}")
print(f"GenerateKey = {generate_key().hex()}")
text = "Pool Name\tJosé's Pool\r".encode("utf-8")
framed = b"Harborvale 2016" + (256).to_bytes(2, "big") + bytes([128]) + encrypt(text, generate_key())
print(f"framed = {framed.hex()}")
