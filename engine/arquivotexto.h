#pragma once
// The writer of one court file. Lines arrive as Windows-1252 bytes and are written as they are
// (no byte-order mark). They are gathered in a 64 KiB buffer and handed to the system only at
// line boundaries, so whatever is on disk always ends with a complete line, even when a run
// stops half-way; the buffer is written on flush(), on close() and when the object is destroyed.
// A write the system refuses half-way (a full disk) is cut back to the last complete line.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kavro::engine {

// A court file that cannot be created, written or read. The message is Portuguese and names
// the file.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class ArquivoTexto {
public:
    static constexpr std::size_t kTamanhoBuffer = 64 * 1024;

    // Deletes an existing file of that name and creates it empty.
    explicit ArquivoTexto(std::filesystem::path caminho);
    // Writes what is still buffered; a failure here is lost, call close() to see it.
    ~ArquivoTexto();
    ArquivoTexto(const ArquivoTexto&) = delete;
    ArquivoTexto& operator=(const ArquivoTexto&) = delete;

    // One or more complete lines, each already ended by CR LF.
    void write(std::string_view linhas);
    void flush();
    // Writes the rest and makes the operating system put the bytes on the disk itself, so that
    // what is recorded afterwards (the sent marks) never outlives the file after a crash.
    void sync();
    // Writes the rest and closes the file; closing a closed file does nothing.
    void close();
    // Drops every line handed in so far, on disk and in the buffer: the file is empty again
    // (a file that may not reach the court with what it holds).
    void descartar();

    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return caminho_; }
    // For tests: every file opened afterwards takes only this many bytes and then fails as a
    // full disk would (part of the refused write still lands); nullopt restores the real disk.
    static void simularDiscoCheio(std::optional<std::uint64_t> bytes);
    std::uint64_t bytesWritten() const { return bytes_; }
    // The lines on disk (those handed in, once written), counted as contarLinhas() counts them;
    // after a failed write, the complete lines the file was cut back to.
    std::optional<long long> linhasGravadas() const;
    bool falhou() const { return falhou_; }

private:
    void writeToFile(std::string_view bytes, long long linhas);
    [[noreturn]] void failWrite(int error);

    std::filesystem::path caminho_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    long long linhasNoBuffer_ = 0;
    std::uint64_t bytes_ = 0;
    std::uint64_t bytesNoDisco_ = 0;
    long long linhasNoDisco_ = 0;
    bool falhou_ = false;
};

// The number of lines of a file written by ArquivoTexto. Lines end with CR LF (a lone CR or LF
// may sit inside a text field and does not end a record); a last line without CR LF counts too.
// A file whose only line is empty, and an empty file, count 0.
long long contarLinhas(const std::filesystem::path& caminho);

} // namespace kavro::engine
