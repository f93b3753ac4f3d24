// Running a piece of a test, or a program, in a child process under the
// conditions an unlucky user meets: without root's right to read everything,
// with a full disk (a file-size limit, so that no mount is needed), with
// standard output on a full device or closed. Header-only, POSIX.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kl::test {

// Exit status of a child that could not set up its conditions; tests fail on it.
inline constexpr int KindOhneBedingungen = 97;

struct Kindbedingungen {
    // Run as an ordinary user: as root the child becomes "nobody" (65534), as
    // any other user it keeps its own rights, which already obey permissions.
    bool ohneRootrechte = false;
    // Files cannot grow beyond this many bytes (as on a full disk): writes end
    // with EFBIG instead of the default SIGXFSZ.
    std::optional<rlim_t> dateigroesse;
    // Standard output: a file (created or emptied), "-" for closed, empty to keep.
    std::string stdoutPfad;
};

inline Kindbedingungen OhneRootrechte() {
    Kindbedingungen b;
    b.ohneRootrechte = true;
    return b;
}
inline Kindbedingungen MitDateigrenze(std::optional<rlim_t> bytes) {
    Kindbedingungen b;
    b.dateigroesse = bytes;
    return b;
}
inline Kindbedingungen MitStdout(std::string pfad) {
    Kindbedingungen b;
    b.stdoutPfad = std::move(pfad);
    return b;
}

struct Kindergebnis {
    int status = -1;  // exit status; -1 when ended by a signal
    int signal = 0;
    std::string err;  // what the child wrote to standard error
};

// Runs `koerper` in a forked child under `b`; its return value is the exit status.
inline Kindergebnis ImKind(const Kindbedingungen& b, const std::function<int()>& koerper) {
    Kindergebnis e;
    int rohr[2];
    if (::pipe(rohr) != 0) return e;
    const pid_t pid = ::fork();
    if (pid < 0) return e;
    if (pid == 0) {
        ::close(rohr[0]);
        ::dup2(rohr[1], 2);
        ::close(rohr[1]);
        if (!b.stdoutPfad.empty()) {
            if (b.stdoutPfad == "-") {
                ::close(1);
            } else {
                const int fd = ::open(b.stdoutPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                if (fd < 0 || ::dup2(fd, 1) < 0) ::_exit(KindOhneBedingungen);
                ::close(fd);
            }
        }
        if (b.dateigroesse) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{*b.dateigroesse, *b.dateigroesse};
            if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) ::_exit(KindOhneBedingungen);
        }
        if (b.ohneRootrechte && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(KindOhneBedingungen);
            if (::setuid(0) == 0) ::_exit(KindOhneBedingungen);  // the rights must be gone for good
        }
        ::_exit(koerper());
    }
    ::close(rohr[1]);
    char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        e.err.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(st)) e.status = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) e.signal = WTERMSIG(st);
    return e;
}

// Runs a program with its arguments under `b`.
inline Kindergebnis ProgrammImKind(const Kindbedingungen& b, const std::vector<std::string>& befehl) {
    return ImKind(b, [&] {
        std::vector<char*> argv;
        for (const auto& a : befehl) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        return 127;
    });
}

}  // namespace kl::test
