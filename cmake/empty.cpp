// An empty source, for targets made only of what they link (a shared precompiled header, a test runner whose main is a library's).
