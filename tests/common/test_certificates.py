#!/usr/bin/env python3
"""Test certificates for the FTP client's TLS tests: a test CA (FOLDER/ca.pem) and a server
certificate with its key (FOLDER/server.pem) for HOST, signed by that CA, or by an unrelated one
with --signer other.

    test_certificates.py FOLDER [--signer own|other] [--cert-host NAME]"""
import argparse
import datetime
import os
import secrets


def make_certificates(folder, signer, host):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    now = datetime.datetime.now(datetime.timezone.utc)

    def certificate(subject, issuer, public_key, signing_key, ca, extensions=()):
        builder = (x509.CertificateBuilder()
                   .subject_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, subject)]))
                   .issuer_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, issuer)]))
                   .public_key(public_key)
                   .serial_number(x509.random_serial_number())
                   .not_valid_before(now - datetime.timedelta(days=1))
                   .not_valid_after(now + datetime.timedelta(days=2))
                   .add_extension(x509.BasicConstraints(ca=ca, path_length=None), critical=True))
        for extension in extensions:
            builder = builder.add_extension(extension, critical=False)
        return builder.sign(signing_key, hashes.SHA256())

    def pem(item):
        return item.public_bytes(serialization.Encoding.PEM)

    # Names of their own, so that the CAs of earlier runs a client still trusts never stand in.
    run = secrets.token_hex(4)
    trusted_name, unrelated_name = "Harborvale Test CA " + run, "Unrelated Test CA " + run
    authorities = {}
    for name in (trusted_name, unrelated_name):
        key = ec.generate_private_key(ec.SECP256R1())
        authorities[name] = (key, certificate(name, name, key.public_key(), key, True))
    with open(os.path.join(folder, "ca.pem"), "wb") as out:
        out.write(pem(authorities[trusted_name][1]))

    issuer = trusted_name if signer == "own" else unrelated_name
    issuer_key = authorities[issuer][0]
    server_key = ec.generate_private_key(ec.SECP256R1())
    server = certificate(host, issuer, server_key.public_key(), issuer_key, False,
                         [x509.SubjectAlternativeName([x509.DNSName(host)])])
    chain = os.path.join(folder, "server.pem")
    with open(chain, "wb") as out:
        out.write(pem(server))
        out.write(server_key.private_bytes(serialization.Encoding.PEM,
                                           serialization.PrivateFormat.PKCS8,
                                           serialization.NoEncryption()))
    return chain


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--signer", default="own")
    parser.add_argument("--cert-host", default="localhost")
    args = parser.parse_args()
    make_certificates(args.folder, args.signer, args.cert_host)
