/*
 * Writes a text file through a buffer that is flushed between calls of write, so the disk receives
 * whole lines as long as callers pass whole lines. Disk and buffer each have their own line count,
 * and the disk's counters move only after a complete write. When a write fails, the file is cut
 * back to that last good size and closed, and a FileError is raised; from then on write throws,
 * while flush, sync and close do nothing. contarLinhas counts the lines of an existing file
 * independently of any writer.
 */
#include "engine/arquivotexto.h"

#include <cerrno>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif
#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

namespace kavro::engine {
namespace {

namespace fs = std::filesystem;

std::string shown(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

std::string reason(std::error_code error) {
    // Comparing with std::errc matches both errno values and the system codes that std::filesystem
    // reports, so one list serves both.
    if (error == std::errc::no_space_on_device) return "disco cheio";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "acesso negado";
    if (error == std::errc::no_such_file_or_directory) return "pasta ou arquivo não encontrado";
    if (error == std::errc::read_only_file_system) return "disco protegido contra gravação";
    if (error == std::errc::is_a_directory) return "o caminho é uma pasta";
    return error.message();
}

std::string message(std::string_view what, const fs::path& path, std::error_code error) {
    std::string text(what);
    text += " \"" + shown(path) + "\"";
    if (error) text += ": " + reason(error);
    return text + ".";
}

std::error_code fromErrno(int error) {
    return {error, std::generic_category()};
}

std::FILE* openFile(const fs::path& path, bool forWriting) {
#ifdef _WIN32
    return _wfopen(path.c_str(), forWriting ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), forWriting ? "wb" : "rb");
#endif
}

// std::unique_ptr skips its deleter for a null pointer, so a failed open does not reach fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

ArquivoTexto::ArquivoTexto(fs::path caminho) : caminho_(std::move(caminho)) {
    std::error_code error;
    // Removing a folder of that name would lose it; creating over it fails with a clear reason.
    if (fs::is_directory(caminho_, error))
        throw FileError(message("Não foi possível criar o arquivo", caminho_,
                                std::make_error_code(std::errc::is_a_directory)),
                        caminho_);
    // remove also answers false for a file that was not there, without an error; only a real
    // failure stops the creation.
    if (!fs::remove(caminho_, error) && error && error != std::errc::no_such_file_or_directory)
        throw FileError(message("Não foi possível apagar o arquivo existente", caminho_, error),
                        caminho_);
    file_ = openFile(caminho_, true);
    if (!file_)
        throw FileError(message("Não foi possível criar o arquivo", caminho_, fromErrno(errno)),
                        caminho_);
    // Our own buffer decides where the writes fall (at line boundaries), not the C library's.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    buffer_.reserve(kTamanhoBuffer);
}

ArquivoTexto::~ArquivoTexto() {
    try {
        close();
    } catch (...) {
        // A destructor cannot report; the lines already on disk stay complete.
    }
}

namespace {

long long paresCrLf(std::string_view linhas) {
    long long n = 0;
    for (std::size_t i = linhas.find("\r\n"); i != std::string_view::npos;
         i = linhas.find("\r\n", i + 2))
        ++n;
    return n;
}

int descritor(std::FILE* f) {
#ifdef _WIN32
    return _fileno(f);
#else
    return fileno(f);
#endif
}

// Cuts the file back to 'tamanho' bytes: the part of a refused write that did reach the disk.
void cortar(std::FILE* f, std::uint64_t tamanho) {
#ifdef _WIN32
    (void)_chsize_s(descritor(f), static_cast<long long>(tamanho));
#else
    (void)ftruncate(descritor(f), static_cast<off_t>(tamanho));
#endif
}

} // namespace

void ArquivoTexto::write(std::string_view linhas) {
    if (!file_)
        throw FileError("O arquivo \"" + shown(caminho_) + "\" não está aberto para gravação.",
                        caminho_);
    // Flushing first keeps the order: a block too large for the buffer goes straight to the file
    // below, and the lines buffered earlier must already be there.
    if (buffer_.size() + linhas.size() > kTamanhoBuffer) flush();
    // Lines always end with CR LF, so no pair spans two calls.
    const long long pares = paresCrLf(linhas);
    if (linhas.size() >= kTamanhoBuffer) {
        writeToFile(linhas, pares);
    } else {
        buffer_.append(linhas);
        linhasNoBuffer_ += pares;
    }
    // Reached only when nothing above has thrown, so refused lines are not counted.
    bytes_ += linhas.size();
}

std::optional<long long> ArquivoTexto::linhasGravadas() const {
    const long long linhas = linhasNoDisco_ + linhasNoBuffer_;
    const std::uint64_t bytes = bytesNoDisco_ + buffer_.size();
    // "\r\n" alone gives 0, but "\r\n\r\n" has 4 bytes and gives 2.
    return bytes == 2 && linhas == 1 ? 0 : linhas; // a file whose only line is empty
}

void ArquivoTexto::flush() {
    if (!file_ || buffer_.empty()) return;
    // If this throws, writeToFile has already emptied the buffer and closed the file.
    writeToFile(buffer_, linhasNoBuffer_);
    buffer_.clear();
    linhasNoBuffer_ = 0;
}

void ArquivoTexto::sync() {
    flush();
    if (!file_) return;
#ifdef _WIN32
    const int r = _commit(descritor(file_));
#else
    const int r = fsync(descritor(file_));
#endif
    if (r != 0) {
        // Saved before fclose, which may change errno.
        const int error = errno;
        falhou_ = true;
        std::fclose(file_);
        file_ = nullptr;
        failWrite(error);
    }
}

void ArquivoTexto::close() {
    if (!file_) return;
    flush();
    std::FILE* f = file_;
    // Cleared before fclose so that a second close, or the destructor after an exception, does not
    // close the same handle again.
    file_ = nullptr;
    if (std::fclose(f) != 0) {
        falhou_ = true;
        failWrite(errno);
    }
}

void ArquivoTexto::descartar() {
    buffer_.clear();
    linhasNoBuffer_ = 0;
    bytes_ = 0;
    if (!file_) return;
    cortar(file_, 0);
    // Truncating does not move the write position; without the seek the next write would land at
    // the old offset and leave a gap of zeros before it.
    std::fseek(file_, 0, SEEK_SET);
    bytesNoDisco_ = 0;
    linhasNoDisco_ = 0;
}

namespace {
// One limit for all writers of the process, counted against each file's own size; empty means no
// limit.
std::optional<std::uint64_t> discoCheioAposBytes;
}

void ArquivoTexto::simularDiscoCheio(std::optional<std::uint64_t> bytes) {
    discoCheioAposBytes = bytes;
}

void ArquivoTexto::writeToFile(std::string_view bytes, long long linhas) {
    // Cleared so that a short write that sets no errno is reported without a reason, not with a
    // stale one.
    errno = 0;
    std::size_t aceitos = bytes.size();
    // With a limit of 100, 60 bytes on disk and 50 to write, 40 are accepted; the short count then
    // raises ENOSPC and the file is cut back to 60. At or past the limit the answer is 0, which
    // keeps the unsigned subtraction from wrapping.
    if (discoCheioAposBytes)
        aceitos = static_cast<std::size_t>(std::min<std::uint64_t>(
            aceitos,
            *discoCheioAposBytes > bytesNoDisco_ ? *discoCheioAposBytes - bytesNoDisco_ : 0));
    const std::size_t gravados = std::fwrite(bytes.data(), 1, aceitos, file_);
    if (gravados != bytes.size()) {
        const int error = gravados < aceitos ? errno : ENOSPC;
        falhou_ = true;
        // What part of this write reached the disk is unknown: the file is cut back to the
        // complete lines written before it, and nothing more goes to it.
        cortar(file_, bytesNoDisco_);
        std::fclose(file_);
        file_ = nullptr;
        buffer_.clear();
        linhasNoBuffer_ = 0;
        failWrite(error);
    }
    bytesNoDisco_ += bytes.size();
    linhasNoDisco_ += linhas;
}

void ArquivoTexto::failWrite(int error) {
    throw FileError(message("Não foi possível gravar o arquivo", caminho_,
                            error ? fromErrno(error) : std::error_code{}),
                    caminho_);
}

// Counts CR LF pairs, plus one for text after the last pair: "a\r\nb" gives 2. A lone "\n" ends no
// line.
long long contarLinhas(const fs::path& caminho) {
    const std::unique_ptr<std::FILE, FileCloser> file(openFile(caminho, false));
    if (!file)
        throw FileError(message("Não foi possível ler o arquivo", caminho, fromErrno(errno)),
                        caminho);
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    std::vector<char> block(1 << 20);
    long long pairs = 0;
    std::uint64_t total = 0, afterLastPair = 0;
    char previous = '\0';
    for (;;) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), file.get());
        if (n == 0) {
            if (std::ferror(file.get()))
                throw FileError(
                    message("Não foi possível ler o arquivo", caminho, fromErrno(errno)), caminho);
            break;
        }
        const char* begin = block.data();
        const char* end = begin + n;
        const char* lineStart = begin;
        for (const char* p = begin;
             (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
            // A pair may be split between two blocks, so the first byte of a block is checked
            // against the last byte of the one before.
            const char before = p == begin ? previous : p[-1];
            if (before == '\r') {
                ++pairs;
                lineStart = p + 1;
                afterLastPair = 0;
            }
        }
        // Adds up over blocks that hold no pair; a pair resets it, so a "\r" counted at the end of
        // one block is dropped when its "\n" opens the next.
        afterLastPair += static_cast<std::uint64_t>(end - lineStart);
        previous = end[-1];
        total += n;
    }
    // The file "\r\n" holds one empty line, which does not count.
    if (pairs == 1 && total == 2) return 0;
    return pairs + (afterLastPair > 0 ? 1 : 0);
}

} // namespace kavro::engine
