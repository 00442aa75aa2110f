#pragma once
// MessageOf<E>(fn): runs fn and gives the message of the E it throws. A test that expects an error
// fails here when none (or another kind) comes, instead of comparing a made-up "no error" text.
#include <QString>
#include <gtest/gtest.h>
#include <typeinfo>
#include <utility>

template <typename E, typename F>
QString MessageOf(F&& fn)
{
    try {
        std::forward<F>(fn)();
    } catch (const E& e) {
        return e.message();
    }
    ADD_FAILURE() << "expected an exception of type " << typeid(E).name() << ", none was thrown";
    return QStringLiteral("<no exception>");
}
