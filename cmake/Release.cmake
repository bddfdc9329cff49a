# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stripewise developers

# What a release says about itself besides its version: the date, which the
# metadata, the man page and the upstream changelog carry.
set(STRIPEWISE_RELEASE_DATE "2026-12-08")
