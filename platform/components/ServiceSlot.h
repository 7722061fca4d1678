#pragma once

#include <QMutex>

#include <memory>

namespace nv {

// The holder of a process-wide service that can be replaced, such as the
// prompter or the error reporter: the program installs the real one at start,
// tests install their own.
template <class T>
class ServiceSlot {
public:
    std::shared_ptr<T> get() const
    {
        QMutexLocker lock(&m_mutex);
        return m_service;
    }
    // Installs `service` and returns the one it replaces.
    std::shared_ptr<T> exchange(std::shared_ptr<T> service)
    {
        QMutexLocker lock(&m_mutex);
        std::swap(m_service, service);
        return service;
    }

private:
    mutable QMutex m_mutex;
    std::shared_ptr<T> m_service;
};

// Installs a service for the lifetime of the scope and puts the previous one back.
template <class T, std::shared_ptr<T> (*install)(std::shared_ptr<T>)>
class ServiceScope {
public:
    explicit ServiceScope(std::shared_ptr<T> service) : m_previous(install(std::move(service))) {}
    ~ServiceScope() { install(std::move(m_previous)); }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

private:
    std::shared_ptr<T> m_previous;
};

}  // namespace nv
