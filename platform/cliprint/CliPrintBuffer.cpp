#include "platform/cliprint/CliPrintBuffer.h"

#include <fcntl.h>
#include <linux/major.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <system_error>

#include "platform/cliprint/Interrupt.h"

namespace cliprint {
namespace {

// A signal need not reach the waiting thread, so a wait looks at the interrupt flag this often.
constexpr int interruptPollMilliseconds = 50;

// Whether a write to `fd` can wait for a reader.
bool mayBlock(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 &&
         (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || isatty(fd) != 0);
}

// /dev/tty, /dev/console, /dev/ptmx and /dev/tty0 can be another terminal each time they are
// opened.
bool isTerminalAlias(dev_t device) {
  return major(device) == TTYAUX_MAJOR || device == makedev(TTY_MAJOR, 0);
}

// A terminal that polls writable can still block in the middle of a write, deaf to the interrupt
// flag. O_NONBLOCK on `fd` would affect all who share it, such as the shell that reads from it, so
// the terminal is opened once more. Returns -1 where that cannot be done.
int openTerminalNonBlocking(int fd) {
  std::array<char, PATH_MAX> path{};
  if (ttyname_r(fd, path.data(), path.size()) != 0) return -1;
  struct stat status {};
  if (fstat(fd, &status) != 0 || isTerminalAlias(status.st_rdev)) return -1;
  if ((fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) return -1;
  return open(path.data(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

[[noreturn]] void throwWriteError() {
  throw std::system_error(errno, std::generic_category(), "cannot write the output");
}

// Keeps a reader that has gone from killing the host: the write fails with EPIPE, and the SIGPIPE
// it raises is swallowed. The host's own signal handling is left as it is.
class SigpipeGuard {
public:
  SigpipeGuard() {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &hostMask_);
  }

  ~SigpipeGuard() {
    if (sigismember(&hostMask_, SIGPIPE) != 0) return;
    const timespec noWait{};
    sigtimedwait(&sigpipe_, nullptr, &noWait);
    pthread_sigmask(SIG_SETMASK, &hostMask_, nullptr);
  }

private:
  sigset_t sigpipe_{};
  sigset_t hostMask_{};
};

}  // namespace

CliPrintBuffer::CliPrintBuffer(int fd, std::size_t size)
    : size_(std::max<std::size_t>(size, 1)), mayBlock_(mayBlock(fd)) {
  makeRoomFor(size_);
  ownFd_ = mayBlock_ ? openTerminalNonBlocking(fd) : -1;
  fd_ = ownFd_ >= 0 ? ownFd_ : fd;
}

CliPrintBuffer::~CliPrintBuffer() {
  try {
    drain();
  } catch (const std::system_error&) {
    // Output is left here only when the operation is already failing.
  }
  if (ownFd_ >= 0) close(ownFd_);
}

void CliPrintBuffer::appendFormatted(fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer text;
  fmt::vformat_to(fmt::appender(text), format, args);
  append({text.data(), text.size()});
}

void CliPrintBuffer::makeRoomFor(std::size_t count) {
  constexpr std::size_t roomForOneFragment = 4096;
  bytes_.resize(used_ + count + roomForOneFragment);
}

void CliPrintBuffer::flush() {
  throwIfInterrupted();
  if (!drain()) throw SigIntException();
}

bool CliPrintBuffer::drain() {
  if (used_ == 0) return true;
  const SigpipeGuard guard;
  // Emptied first, so that after a failed write nothing is sent twice.
  std::string_view rest(bytes_.data(), std::exchange(used_, 0));
  bool stalled = false;
  while (!rest.empty()) {
    if ((mayBlock_ || stalled) && !waitUntilWritable()) return false;
    const std::size_t written = writeSome(rest);
    stalled = written == 0;
    rest.remove_prefix(written);
  }
  return true;
}

bool CliPrintBuffer::waitUntilWritable() const {
  for (;;) {
    const bool lastTry = interrupted();
    pollfd request{.fd = fd_, .events = POLLOUT};
    const int ready = poll(&request, 1, lastTry ? 0 : interruptPollMilliseconds);
    if (ready > 0) return true;  // also on an error, which the write then reports
    if (ready < 0 && errno != EINTR) throwWriteError();
    if (lastTry) return false;
  }
}

std::size_t CliPrintBuffer::writeSome(std::string_view bytes) const {
  // A pipe that polls writable takes PIPE_BUF bytes without blocking.
  const std::size_t count =
      mayBlock_ ? std::min<std::size_t>(bytes.size(), PIPE_BUF) : bytes.size();
  const ssize_t written = write(fd_, bytes.data(), count);
  if (written >= 0) return static_cast<std::size_t>(written);
  if (errno != EINTR && errno != EAGAIN) throwWriteError();
  return 0;
}

}  // namespace cliprint
