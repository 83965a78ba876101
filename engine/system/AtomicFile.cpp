/*
 * Replaces a whole file by filling a sibling temporary file, syncing it and renaming it over the
 * target, so the old content stays in place until the rename. A failed write, sync or rename
 * removes the temporary file. Writing and reading report errors through one helper that turns
 * errno into text.
 */
#include "engine/system/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Orvelle::Engine
{

namespace
{
// Reads errno, so it has to run before close or unlink, which may overwrite it.
bool Fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}
} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return Fail(error, "cannot create " + tmp.string());
    size_t written = 0;
    // write may take fewer bytes than asked: if a first call takes 60 of 100 bytes, the next one
    // asks for the remaining 40.
    while (written < bytes.size())
    {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            Fail(error, "cannot write " + tmp.string());
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
    {
        Fail(error, "cannot sync " + tmp.string());
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
    {
        Fail(error, "cannot replace " + path.string());
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    auto folder = path.parent_path();
    int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0)
    {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& bytes, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail(error, "cannot open " + path.string());
    std::ostringstream ss;
    // An empty file still succeeds: inserting nothing sets failbit on ss only, and bytes becomes
    // empty.
    ss << in.rdbuf();
    if (in.bad())
        return Fail(error, "cannot read " + path.string());
    bytes = std::move(ss).str();
    return true;
}

} // namespace Orvelle::Engine
