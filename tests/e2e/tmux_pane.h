#pragma once

#include <filesystem>
#include <string>

namespace velmor::test {

// A real terminal for a program: a tmux server of its own (its socket and configuration in
// the folder) with one pane of a given size running a shell command line. The pane stays
// after the command ends, so what it left on the screen can still be read. The destructor
// ends the server.
class TmuxPane {
  public:
    static constexpr const char* kProgram = "/usr/bin/tmux";

    // Throws, with tmux's own words, when tmux is not installed or does not start.
    TmuxPane(const std::filesystem::path& dir, const std::string& commandLine, int columns = 100,
             int rows = 30);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // What a person sees: the pane's rows, trailing blanks cut; with the escape sequences
    // of colours and attributes when asked.
    std::string Capture(bool withEscapes = false) const;
    // Reads the pane until it shows the text; false when 60 s passed first.
    bool WaitFor(const std::string& text) const;
    // Types keys, in tmux's names ("Enter", "Escape") or as they are.
    void SendKeys(const std::string& keys) const;
    // Waits for the command to end and returns its exit status (-1 when 60 s passed first).
    int WaitForExit() const;

  private:
    // Runs tmux with the arguments (a shell word list) on this server; its standard output.
    std::string Tmux(const std::string& arguments) const;

    std::filesystem::path socket_;
    // The command's exit status, written by the pane's shell once it ends (tmux itself
    // does not always learn the status of a command that it started directly).
    std::filesystem::path statusFile_;
};

}  // namespace velmor::test
