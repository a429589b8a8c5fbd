#!/usr/bin/env bash
# Checks that a built tree takes new test files with one build command. Into every test folder
# (each folder registered through corvane_add_tests) two test files are added: one whose name
# sorts first, which moves every other file of the folder into another combined unit, so file-
# scope helpers of two files that would clash meet; and one whose name sorts last, which lands
# alone in a new combined unit, the case in which AUTOMOC used to miss the file. The tree is
# built once, the added tests run, and the files are taken out again and the tree rebuilt.
#
#   scripts/check-added-files.sh        (after scripts/test.sh built the tree in build/)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${CORVANE_BUILD_DIR:-build}"
jobs="${CORVANE_JOBS:-$(nproc)}"
if [ ! -f "$build_dir/build.ninja" ] && [ ! -f "$build_dir/Makefile" ]; then
    echo "check-added-files: build the tree in $build_dir first (scripts/test.sh)" >&2
    exit 2
fi

added=()
restore() {
    status=$?
    rm -f "${added[@]}"
    echo "check-added-files: restoring the tree"
    cmake --build "$build_dir" --parallel "$jobs" >/dev/null || status=1
    exit "$status"
}
trap restore EXIT

# A test file of the shape every test file has, with helpers named as test files often name theirs.
write_test() {
    local file="$1" name="$2"
    local scope="${name#tst_}Test"
    cat >"$file" <<EOF
#include <QtTest/QTest>

namespace $scope {

namespace {

enum class Kind { one, two };
constexpr double infinity = 1e300;

QByteArray bytesOf(const QString &text)
{
    return text.toUtf8();
}

} // namespace

class $name : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builds()
    {
        QCOMPARE(bytesOf(QStringLiteral("x")), QByteArray("x"));
        QVERIFY(infinity > 0 && Kind::one != Kind::two);
    }
};

} // namespace $scope

QTEST_APPLESS_MAIN($scope::$name)
#include "$name.moc"
EOF
}

folders=$(grep -rl --include=CMakeLists.txt 'corvane_add_tests(' Tests | xargs -n1 dirname | sort)
for folder in $folders; do
    for name in tst_AAddedFirst tst_zAddedLast; do
        file="$folder/$name.cpp"
        if [ -e "$file" ]; then
            echo "check-added-files: $file already exists" >&2
            exit 2
        fi
        added+=("$file")
        write_test "$file" "$name"
    done
done
echo "check-added-files: added two test files to each of $(echo "$folders" | wc -w) test folders"

# One build command, as a developer who added the files runs it.
cmake --build "$build_dir" --parallel "$jobs"
(cd "$build_dir" && ctest --output-on-failure --parallel "$jobs" -R '\.tst_(AAddedFirst|zAddedLast)$')
