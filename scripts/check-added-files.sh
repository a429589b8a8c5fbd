#!/usr/bin/env bash
# Checks that a built tree takes a new test file with one build command. Into every test folder
# (each folder registered through corvane_add_tests) one test file is added whose name sorts last,
# so that it joins the last combined unit of its folder's program, or starts a new one: the cases
# in which AUTOMOC used to miss the file ("tst_X.moc: file not found"). The tree is built once,
# as a developer who added the files would, the added tests run, and the files are taken out
# again and the tree rebuilt (from the compiler cache, where there is one).
#
# With --shift a second file, whose name sorts first, moves every other file of each folder into
# another combined unit as well, so that every test file meets new neighbours: this rebuilds all
# the tests. (File-scope helpers that could clash there are caught without a build by the test
# Tests.ownNamespaces.)
#
#   scripts/check-added-files.sh [--shift]     (after scripts/test.sh built the tree in build/)
set -euo pipefail
cd "$(dirname "$0")/.."

shift_units=0
case "${1:-}" in
    --shift) shift_units=1 ;;
    "") ;;
    *) echo "usage: $0 [--shift]" >&2; exit 2 ;;
esac

build_dir="${CORVANE_BUILD_DIR:-build}"
jobs="${CORVANE_JOBS:-$(nproc)}"
if [ ! -f "$build_dir/build.ninja" ] && [ ! -f "$build_dir/Makefile" ]; then
    echo "check-added-files: build the tree in $build_dir first (scripts/test.sh)" >&2
    exit 2
fi

names=(tst_zzAddedLast)
[ "$shift_units" -eq 1 ] && names+=(tst_AAddedFirst)

added=()
restore() {
    status=$?
    [ ${#added[@]} -eq 0 ] && exit "$status"
    rm -f "${added[@]}"
    echo "check-added-files: taking the files out again"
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
    for base in "${names[@]}"; do
        # Named after the folder too: the folders of a test group share programs, whose files'
        # names must differ.
        name="$base$(basename "$folder")"
        file="$folder/$name.cpp"
        if [ -e "$file" ]; then
            echo "check-added-files: $file already exists" >&2
            exit 2
        fi
        added+=("$file")
        write_test "$file" "$name"
    done
done
count=$(echo "$folders" | wc -w)
echo "check-added-files: added ${#names[@]} test file(s) to each of $count test folders"

# One build command, as a developer who added the files runs it.
start=$SECONDS
cmake --build "$build_dir" --parallel "$jobs"
echo "check-added-files: the tree took the new files in $((SECONDS - start)) s"
pattern=$(IFS='|'; echo "${names[*]}")
(cd "$build_dir" && ctest --output-on-failure --parallel "$jobs" -R "\\.($pattern)[A-Za-z0-9]*\$" --no-tests=error) | tail -3
ran=$(cd "$build_dir" && ctest -N -R "\\.($pattern)[A-Za-z0-9]*\$" | grep -c 'Test *#' || true)
if [ "$ran" -ne $((count * ${#names[@]})) ]; then
    echo "check-added-files: $ran added tests registered, $((count * ${#names[@]})) expected" >&2
    exit 1
fi
