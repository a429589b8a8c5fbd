// A stand-in for Codex's command-line tool in its app-server role, for the rate-limit tests.
// It records each start in $FAKE_CODEX_DIR: "starts" gets its process id, "args-<n>" its
// arguments (one a line) and "input-<n>" every byte of standard input as it arrives. It
// answers with the bytes of "answer-<n>", or of "answer" when there is none. $FAKE_CODEX_MODE:
//   answer           reads the three request lines, answers, reads on (the default)
//   immediate        answers before reading anything, then reads on
//   split            reads the request, writes the answer in two parts 200 ms apart
//   silent           reads on and never answers
//   stubborn         like silent, but ignores SIGTERM
//   answer-stubborn  like answer, but ignores SIGTERM and stays after its input ends
//   exit             leaves at once, reading nothing
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::string folder;
int inputFile = -1;

std::string readFile(const std::string &path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size_t(n));
    ::close(fd);
    return bytes;
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

/// Records this start; gives its number, counting from 1.
int recordStart(int argc, char **argv)
{
    const std::string starts = folder + "/starts";
    int number = 1;
    for (const char c : readFile(starts))
        number += c == '\n' ? 1 : 0;
    const int fd = ::open(starts.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string line = std::to_string(::getpid()) + "\n";
    writeAll(fd, line.data(), line.size());
    ::close(fd);

    std::string args;
    for (int i = 1; i < argc; ++i)
        args += std::string(argv[i]) + "\n";
    const int argsFd = ::open((folder + "/args-" + std::to_string(number)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    writeAll(argsFd, args.data(), args.size());
    ::close(argsFd);
    return number;
}

/// Reads standard input, recording it, until `lines` line feeds have come (0: until it ends).
/// False when it ended first.
bool readInput(int lines)
{
    char c = 0;
    int seen = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1) {
        writeAll(inputFile, &c, 1);
        if (c == '\n' && ++seen == lines)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const char *dir = std::getenv("FAKE_CODEX_DIR");
    if (!dir)
        return 3;
    folder = dir;
    const std::string mode = std::getenv("FAKE_CODEX_MODE") ? std::getenv("FAKE_CODEX_MODE") : "answer";
    if (mode == "stubborn" || mode == "answer-stubborn")
        std::signal(SIGTERM, SIG_IGN);
    const int number = recordStart(argc, argv);
    if (mode == "exit")
        return 0;
    inputFile = ::open((folder + "/input-" + std::to_string(number)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string answer = readFile(folder + "/answer-" + std::to_string(number));
    if (answer.empty())
        answer = readFile(folder + "/answer");

    if (mode == "immediate") {
        writeAll(STDOUT_FILENO, answer.data(), answer.size());
        readInput(0);
        return 0;
    }
    if (mode == "silent" || mode == "stubborn") {
        readInput(0);
        while (mode == "stubborn")
            ::pause();
        return 0;
    }
    readInput(3);
    if (mode == "split") {
        const size_t half = answer.size() / 2;
        writeAll(STDOUT_FILENO, answer.data(), half);
        ::usleep(200 * 1000);
        writeAll(STDOUT_FILENO, answer.data() + half, answer.size() - half);
    } else {
        writeAll(STDOUT_FILENO, answer.data(), answer.size());
    }
    readInput(0);
    while (mode == "answer-stubborn")
        ::pause();
    return 0;
}
