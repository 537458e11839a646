/*
 * Starts programs for the tests and collects what they write, in two ways. run() connects a child
 * to pipes and serves its input and both outputs from one poll loop until the outputs end.
 * TerminalSession starts its child on a pseudo-terminal and leaves the test to type, resize and
 * wait; what it reads there goes both to screen_, as raw bytes, and to shown_, which lays them
 * out. The waits for text look at one of these two, read more and look again until a deadline.
 * Once waitForExit() has collected the child, child_ is -1, which keeps the destructor from
 * killing a process that is no longer its own.
 */
#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {
namespace {

// Each call that waits sets its own deadline from this, so two waits in a row can take twice as
// long.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr unsigned short kRows = 24;
constexpr int kColumns = 80;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(what);
}

// Waits without a limit, starting again when a signal interrupts it. A child that called exit(3)
// gives 3; one ended by a signal gives -1.
int exitStatusOf(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      fail("waitpid");
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Turns this process into the command and never returns. `command` must hold at least the
// program's name.
[[noreturn]] void execute(const Command& command) {
  // One element more than the command has: the null pointer that ends an argument list for exec.
  std::vector<char*> arguments(command.size() + 1, nullptr);
  std::transform(command.begin(), command.end(), arguments.begin(),
                 [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
  execvp(arguments.front(), arguments.data());
  // Reached only when exec failed. _exit() leaves out the exit handlers and buffered output copied
  // from the test process, and 127 is what a shell reports for a command it can't find.
  _exit(127);
}

// What the child's standard input is to be: a descriptor the parent opened, or none.
int openInput(const Streams& streams) {
  switch (streams.input) {
    case Input::file:
      return open(streams.inputFile.c_str(), O_RDONLY);
    case Input::directory:
      // A directory can be opened for reading, but read() on it fails, so the program gets an
      // input whose reads are errors.
      return open("/", O_RDONLY | O_DIRECTORY);
    case Input::piped:
    case Input::closed:
      break;
  }
  // Also what a failed open() returns, so run() looks at the kind of input before it takes -1 for
  // a failure.
  return -1;
}

// Descriptors 0 to 2 held open, so that no pipe made here takes one of their numbers, which the
// child gives its standard streams.
void holdStandardDescriptors() {
  // open() returns the lowest free number, so going upwards fills just the gap found: with 0 open
  // and 1 closed, it returns 1.
  for (int descriptor = 0; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) < 0) {
      open("/dev/null", O_RDWR);
    }
  }
}

}  // namespace

Finished run(const Command& command, std::string_view input, const Streams& streams) {
  // A program may end without reading all its input. Writing to it would then kill the test
  // process; with the signal ignored, write() fails instead and the loop below handles that. The
  // setting holds for the whole process and passes to the child through exec.
  std::signal(SIGPIPE, SIG_IGN);
  holdStandardDescriptors();
  // A copy, because a failed write ends the repeating.
  bool repeatInput = streams.repeatInput;
  const int inputDescriptor = openInput(streams);
  if (streams.input != Input::piped && streams.input != Input::closed && inputDescriptor < 0) {
    fail("open the input");
  }
  int toChild[2];
  int fromChild[2];
  int errorsFromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0 || pipe(errorsFromChild) != 0) {
    fail("pipe");
  }
  const pid_t child = fork();
  if (child < 0) {
    fail("fork");
  }
  if (child == 0) {
    switch (streams.input) {
      case Input::piped:
        dup2(toChild[0], STDIN_FILENO);
        break;
      case Input::file:
      case Input::directory:
        // The descriptor is above 2 thanks to holdStandardDescriptors(), so closing it after the
        // copy can't close standard input itself.
        dup2(inputDescriptor, STDIN_FILENO);
        close(inputDescriptor);
        break;
      case Input::closed:
        close(STDIN_FILENO);
        break;
    }
    dup2(errorsFromChild[1], STDERR_FILENO);
    switch (streams.output) {
      case Output::captured:
        dup2(fromChild[1], STDOUT_FILENO);
        break;
      case Output::devFull: {
        // Every write to this device fails as if the disk were full.
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
        close(full);
        break;
      }
      case Output::closed:
        close(STDOUT_FILENO);
        break;
    }
    // With its own copy of toChild[1] left open, the child would never see the end of its input.
    for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1], errorsFromChild[0],
                          errorsFromChild[1]}) {
      close(end);
    }
    execute(command);
  }
  close(toChild[0]);
  if (streams.input == Input::piped) {
    // A blocking write could stop both sides for good: the test waiting for room in the input
    // pipe, the child for room in an output pipe that nobody is reading.
    fcntl(toChild[1], F_SETFL, O_NONBLOCK);
  } else {
    close(toChild[1]);
  }
  // The child must hold the only write ends, or read() would not report the end of its output once
  // it has closed them.
  close(fromChild[1]);
  close(errorsFromChild[1]);

  Finished finished;
  const int inputEnd = streams.input == Input::piped ? toChild[1] : -1;
  std::size_t written = 0;
  // poll() skips an entry with a negative descriptor and sets its revents to 0, so -1 marks a
  // stream that is done. Entries 0 and 1 match `sinks`; entry 2 is the input.
  pollfd watched[3] = {
      {fromChild[0], POLLIN, 0}, {errorsFromChild[0], POLLIN, 0}, {inputEnd, POLLOUT, 0}};
  std::string* sinks[2] = {&finished.output, &finished.errors};
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Ends when both outputs are closed, even if input is left to write.
  while (watched[0].fd >= 0 || watched[1].fd >= 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      break;
    }
    // Wakes at least every 100 ms, so that the deadline is checked even when the child is silent.
    if (poll(watched, 3, 100) < 0 && errno != EINTR) {
      fail("poll");
    }
    for (int stream = 0; stream < 2; ++stream) {
      // Any event leads to a read, a hang-up too: what is still in the pipe comes first, then the
      // 0 that marks its end.
      if (watched[stream].revents == 0) {
        continue;
      }
      char chunk[65536];
      const ssize_t got = read(watched[stream].fd, chunk, sizeof chunk);
      if (got > 0) {
        sinks[stream]->append(chunk, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(watched[stream].fd);
        watched[stream].fd = -1;
      }
    }
    if (watched[2].fd >= 0 && watched[2].revents != 0) {
      // The pipe takes only as much as it has room for; `written` keeps the place for the next
      // round.
      const ssize_t put = write(inputEnd, input.data() + written, input.size() - written);
      if (put > 0) {
        written += static_cast<std::size_t>(put);
      } else if (errno != EAGAIN && errno != EINTR) {
        // The program no longer reads. Counting the input as written and ending the repeating
        // leads to the close below.
        written = input.size();
        repeatInput = false;
      }
      if (written == input.size() && repeatInput) {
        written = 0;
      } else if (written == input.size()) {
        // This is what the program sees as the end of its input.
        close(inputEnd);
        watched[2].fd = -1;
      }
    }
  }
  if (watched[2].fd >= 0) {
    close(watched[2].fd);
  }
  finished.exitStatus = exitStatusOf(child);
  if (inputDescriptor >= 0) {
    // The child shared the parent's position in the file.
    finished.inputOffset = lseek(inputDescriptor, 0, SEEK_CUR);
    close(inputDescriptor);
  }
  return finished;
}

// A variable that is set but empty counts as not set.
std::string programPath(const char* variable, const char* builtPath) {
  const char* path = std::getenv(variable);
  return path != nullptr && *path != '\0' ? path : builtPath;
}

// A carriage return already there is kept, so "a\r\n" becomes "a\r\r\n".
std::string withCrLf(std::string_view text) {
  std::string shown;
  for (const char character : text) {
    if (character == '\n') {
      shown += '\r';
    }
    shown += character;
  }
  return shown;
}

// Setup is filled by position, so this depends on the order of its fields. controllingTerminal,
// left out, keeps its default of true.
TerminalSession::TerminalSession(const std::string& program, Output output)
    : TerminalSession(program, Setup{output, Input::terminal, {}, {}, kColumns, {}}) {}

TerminalSession::TerminalSession(const std::string& program, const Setup& setup)
    : shown_(setup.columns) {
  int outputPipe[2] = {-1, -1};
  if (setup.output == Output::pipe && pipe(outputPipe) != 0) {
    fail("pipe");
  }
  int errorsPipe[2] = {-1, -1};
  int inputSide = -1;
  if (setup.input == Input::ownTerminal &&
      (openpty(&inputTerminal_, &inputSide, nullptr, nullptr, nullptr) != 0 ||
       pipe(errorsPipe) != 0)) {
    fail("openpty");
  }
  // Given when the terminal is opened, so the program finds the right width from its first look.
  winsize size{kRows, static_cast<unsigned short>(setup.columns), 0, 0};
  int programsSide = -1;
  if (openpty(&terminal_, &programsSide, nullptr, nullptr, &size) != 0) {
    fail("openpty");
  }
  child_ = fork();
  if (child_ < 0) {
    fail("fork");
  }
  if (child_ == 0) {
    close(terminal_);
    if (setup.controllingTerminal) {
      // Starts a new session with this terminal as its controlling one, puts it on descriptors 0
      // to 2 and closes the original.
      login_tty(programsSide);
    } else {
      // A new session has no controlling terminal, and copying descriptors that are already open
      // does not give it one.
      setsid();
      for (int standard = STDIN_FILENO; standard <= STDERR_FILENO; ++standard) {
        dup2(programsSide, standard);
      }
      close(programsSide);
    }
    // Has to follow the terminal setup above, which would otherwise put standard output back on
    // the terminal.
    if (setup.output == Output::pipe) {
      dup2(outputPipe[1], STDOUT_FILENO);
      close(outputPipe[0]);
      close(outputPipe[1]);
    }
    switch (setup.input) {
      case Input::ownTerminal:
        dup2(inputSide, STDIN_FILENO);
        dup2(errorsPipe[1], STDERR_FILENO);
        // inputTerminal_ matters most here: with a copy left in the child, hangUpInput() would not
        // close the last one and the terminal would not hang up.
        for (const int end : {inputSide, inputTerminal_, errorsPipe[0], errorsPipe[1]}) {
          close(end);
        }
        break;
      case Input::closed:
        close(STDIN_FILENO);
        break;
      case Input::terminal:
        break;
    }
    // A terminal of a well-known kind, whatever the tests run in, and no editor settings but
    // those a test gives.
    setenv("TERM", "xterm", 1);
    // Each signal's own action, and only the signals the test names blocked, as a shell starts a
    // program in the foreground, whatever the tests were started with: a command run in the
    // background by a shell without job control ignores Ctrl-C and Ctrl-\, and what is ignored or
    // blocked stays so through exec.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    // The call fails for signals whose action can't be changed, such as SIGKILL, and those need no
    // reset.
    for (int signal = 1; signal < NSIG; ++signal) {
      sigaction(signal, &byDefault, nullptr);
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : setup.blockedSignals) {
      sigaddset(&blocked, signal);
    }
    sigprocmask(SIG_SETMASK, &blocked, nullptr);
    unsetenv("EDITRC");
    // Comes after TERM and EDITRC are settled, so a test's own setting for either wins. putenv()
    // keeps the pointer itself, and the strings last until exec copies them.
    for (const std::string& setting : setup.environment) {
      putenv(const_cast<char*>(setting.c_str()));
    }
    Command command = {program};
    command.insert(command.end(), setup.arguments.begin(), setup.arguments.end());
    execute(command);
  }
  // With this copy open, reading the terminal would not fail after the program has gone, and
  // waitForExit() relies on that failure to stop reading.
  close(programsSide);
  if (setup.output == Output::pipe) {
    close(outputPipe[1]);
    pipedOutput_ = outputPipe[0];
  }
  if (setup.input == Input::ownTerminal) {
    close(inputSide);
    close(errorsPipe[1]);
    pipedErrors_ = errorsPipe[0];
  }
}

namespace {

// Blocks until every write end of the pipe is closed, hence only for a program that has ended. The
// bytes are taken out of the pipe, so a second call returns nothing; a descriptor of -1 gives an
// empty string.
std::string readAll(int descriptor) {
  std::string all;
  char chunk[4096];
  ssize_t got = 0;
  while ((got = read(descriptor, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
    all.append(chunk, static_cast<std::size_t>(got > 0 ? got : 0));
  }
  return all;
}

}  // namespace

std::string TerminalSession::pipedOutput() const {
  return readAll(pipedOutput_);
}

std::string TerminalSession::pipedErrors() const {
  return readAll(pipedErrors_);
}

TerminalSession::~TerminalSession() {
  // kill() with -1 would signal every process the user may signal, so the check matters after
  // waitForExit().
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  for (const int descriptor : {terminal_, inputTerminal_, pipedOutput_, pipedErrors_}) {
    if (descriptor >= 0) {
      close(descriptor);
    }
  }
}

unsigned int TerminalSession::localModes() const {
  // Asked on the test's side of the terminal: on Linux both sides report the same modes, so this
  // works after the program has closed its own.
  termios modes{};
  if (tcgetattr(terminal_, &modes) != 0) {
    fail("tcgetattr");
  }
  return modes.c_lflag;
}

void TerminalSession::sendSignal(int signal) const {
  kill(child_, signal);
}

void TerminalSession::hangUpInput() {
  close(inputTerminal_);
  // Keeps the destructor from closing the number again; type() and idle() use terminal_ from here
  // on.
  inputTerminal_ = -1;
}

// Reads one chunk at most. False means that time ran out or that the terminal has nothing more to
// give, and the waits for text then give up. True after an interrupted poll only means try again.
bool TerminalSession::readMore(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) {
    return false;
  }
  pollfd watched{terminal_, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
    return errno == EINTR;
  }
  char chunk[4096];
  const ssize_t got = read(terminal_, chunk, sizeof chunk);
  if (got <= 0) {
    return false;
  }
  screen_.append(chunk, static_cast<std::size_t>(got));
  shown_.show(std::string_view(chunk, static_cast<std::size_t>(got)));
  return true;
}

void TerminalSession::readWritten() {
  // A poll of the terminal first hands on whatever the program wrote that the terminal has not
  // yet passed on to be read.
  pollfd watched{terminal_, POLLIN, 0};
  // A timeout of 0 takes what is there without waiting. POLLIN is checked because a hang-up alone
  // also makes poll() return at once.
  while (poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN) != 0) {
    char chunk[4096];
    const ssize_t got = read(terminal_, chunk, sizeof chunk);
    if (got <= 0) {
      return;
    }
    screen_.append(chunk, static_cast<std::size_t>(got));
    shown_.show(std::string_view(chunk, static_cast<std::size_t>(got)));
  }
}

namespace {

// The state (R running, S sleeping, T stopped, Z ended, ...) of each process in `group`.
std::vector<char> statesOfGroup(pid_t group) {
  std::vector<char> states;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // Only directories named by a number are processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(file, stat)) {
      continue;  // ended meanwhile
    }
    // After the command's name, in parentheses: the state, the parent and the group.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    // The search was for the last parenthesis because a command's name may hold some itself: "7
    // (a) b) S 1 7" leaves " S 1 7", which gives state S, parent 1 and group 7.
    char state = 0;
    pid_t parent = 0;
    pid_t processGroup = 0;
    if (fields >> state >> parent >> processGroup && processGroup == group) {
      states.push_back(state);
    }
  }
  return states;
}

}  // namespace

// Looks for unread keys first and at the processes second. The other way round, a program seen
// asleep could wake and take the key before the count, and would pass for idle while working on
// it.
bool TerminalSession::idle() const {
  const int keyboard = inputTerminal_ >= 0 ? inputTerminal_ : terminal_;
  // The program's side of the keyboard, opened for a moment: a poll there hands on what was typed
  // but not yet passed on to be read, and then the count of unread bytes is true.
  const char* side = ptsname(keyboard);
  // O_NOCTTY keeps the terminal from becoming the test process's own controlling terminal.
  const int programsSide = side == nullptr ? -1 : open(side, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (programsSide >= 0) {
    pollfd watched{programsSide, POLLIN, 0};
    poll(&watched, 1, 0);
    int unread = 0;
    const bool counted = ioctl(programsSide, FIONREAD, &unread) == 0;
    close(programsSide);
    if (counted && unread > 0) {
      return false;
    }
  }
  const pid_t group = tcgetpgrp(terminal_);
  if (group <= 0) {
    return true;  // nobody left to read
  }
  const std::vector<char> states = statesOfGroup(group);
  // Running (R) and uninterruptible (D) processes count as busy. An empty list passes, so a group
  // whose processes are all gone is idle.
  return std::all_of(states.begin(), states.end(), [](char state) {
    return state == 'S' || state == 'T' || state == 't' || state == 'Z' || state == 'X';
  });
}

bool TerminalSession::waitUntilIdle() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!idle()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    // Reading on meanwhile, so that the program is never held up by a full terminal.
    if (!readMore(
            std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(1)))) {
      usleep(1000);
    }
  }
  return true;
}

void TerminalSession::resize(int columns) {
  if (!waitUntilIdle()) {
    fail("the program did not come to wait for keys");
  }
  // Has to come before the width changes, so that bytes from before the resize are laid out at the
  // old one.
  readWritten();
  resizeAtOnce(columns);
}

void TerminalSession::resizeAtOnce(int columns) {
  shown_.resize(columns);
  const winsize size{kRows, static_cast<unsigned short>(columns), 0, 0};
  // The kernel sends SIGWINCH to the terminal's foreground group when the size really changes.
  if (ioctl(terminal_, TIOCSWINSZ, &size) != 0) {
    fail("TIOCSWINSZ");
  }
}

// `from` guards against a screen that already showed `text`: with the size of screen() noted
// before typing, at least one new byte has to arrive.
bool TerminalSession::waitForScreenToShow(std::string_view text, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (shown_.text() != text || screen_.size() <= from) {
    if (!readMore(deadline)) {
      return false;
    }
  }
  return true;
}

// Has no `from`, so it returns at once when the screen already ends with `text`.
bool TerminalSession::waitForShownToEndWith(std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!shown_.text().ends_with(text)) {
    if (!readMore(deadline)) {
      return false;
    }
  }
  return true;
}

bool TerminalSession::waitForScreenToHold(std::string_view text, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (screen_.find(text, from) == std::string::npos) {
    if (!readMore(deadline)) {
      return false;
    }
  }
  return true;
}

// The size check makes the match itself start at `from` or later: with `from` 10 and a text of 2
// bytes, at least 12 must have been shown.
bool TerminalSession::waitForScreenToEndWith(std::string_view text, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!std::string_view(screen_).ends_with(text) || screen_.size() < from + text.size()) {
    if (!readMore(deadline)) {
      return false;
    }
  }
  return true;
}

void TerminalSession::type(std::string_view keys) const {
  const int keyboard = inputTerminal_ >= 0 ? inputTerminal_ : terminal_;
  // The keys must go in with a single write; a partial one throws rather than leaving half of them
  // typed.
  if (write(keyboard, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    fail("write to terminal");
  }
}

int TerminalSession::waitForExit() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Reading first collects the last output and keeps the program from blocking on a full terminal
  // before it can end.
  while (readMore(deadline)) {
  }
  int status = 0;
  // Asks without blocking, since waitpid() has no timeout of its own.
  while (waitpid(child_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // Ended here, so that nothing waits on it any longer.
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
      child_ = -1;
      return -1;
    }
    usleep(10000);
  }
  // The child is collected and its number may be given to another process, so nothing may signal
  // it now.
  child_ = -1;
  endingSignal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
