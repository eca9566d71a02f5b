/*
 * Closes a file descriptor when its owner goes; a move leaves -1 behind, which the destructor
 * skips.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace server {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    // Assigning would first have to close the number already held.
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (m_number >= 0)
            close(m_number);
    }

    explicit operator bool() const { return m_number >= 0; }
    int get() const { return m_number; }

private:
    int m_number;
};

} // namespace server
