#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech service that has frozen (services.sh,
session_frozen_speech_service): its Unix socket takes every connection and
never answers on it; each connection it takes adds a line to the file TAKEN.

    frozen_speech_service.py SOCKET TAKEN
"""
import socket
import sys

server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
connections = []
while True:
    connections.append(server.accept()[0])
    with open(sys.argv[2], "a") as taken:
        taken.write("connection\n")
