// SqStack<T>: a last-in-first-out stack kept in one contiguous array that
// grows by exactly 10 slots whenever it is full. It never shrinks.
#pragma once

#include <climits>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "console/console.h"

// Told about each growth of a stack that has it installed (a view such as the
// trace); the stack calls it after the array has grown.
class StackGrowthObserver {
   public:
    virtual void grew(int oldCapacity, int newCapacity, int copied) = 0;

   protected:
    ~StackGrowthObserver() = default;
};

template <typename T>
class SqStack {
   public:
    // An empty stack with room for `m` elements.
    explicit SqStack(int m) : m_base(nullptr), m_top(0), m_size(0) {
        if (m > 0) {
            m_base = allocate(m);
            if (m_base != nullptr) m_size = m;
        }
    }
    ~SqStack() { release(m_base); }
    SqStack(const SqStack&) = delete;
    SqStack& operator=(const SqStack&) = delete;

    // Removes every element; the array and its capacity stay.
    void clear() { m_top = 0; }
    bool empty() const { return m_top == 0; }
    int size() const { return m_top; }
    // Number of slots in the array.
    int capacity() const { return m_size; }

    // The elements from the bottom to the top, for read-only views.
    const T* begin() const { return m_base; }
    const T* end() const { return m_base + m_top; }

    // The observer told about every growth from now on (null: none). Only a
    // growth, the rare slow path of push, looks at it.
    void setGrowthObserver(StackGrowthObserver* observer) { m_growth = observer; }

    // Copies the top element into `e`; false (and `e` untouched) when empty.
    bool getTop(T& e) const {
        if (m_top == 0) return false;
        e = m_base[m_top - 1];
        return true;
    }

    // Places a copy of `e` on top, first growing the array by 10 slots when it
    // is full. False, with the stack unchanged, when no memory can be had.
    bool push(const T& e) {
        if (m_top >= m_size && !grow()) return false;
        m_base[m_top] = e;
        ++m_top;
        return true;
    }

    // Removes the top element and returns the slot that held it; the value
    // stays readable until the next push. On an empty stack nothing changes
    // and the result is a spare slot that belongs to no element.
    T& pop() {
        if (m_top > 0) return m_base[--m_top];
        return m_spare;
    }

    // Writes the elements top first, ten to a line, each followed by a tab:
    // a line end, the lines, and a final line end.
    void print() {
        console::Output& out = console::out();
        for (int i = 0; i < m_top; ++i) {
            if (i % 10 == 0) out << console::endl;
            out << m_base[m_top - 1 - i] << '\t';
        }
        out << console::endl;
    }

   private:
    // Plain element types live in malloc'd storage, so that growing can use
    // realloc: for a large array the C library extends it in place or remaps
    // its pages instead of copying every element on each 10-slot step. Other
    // types are copied one by one into a new array.
    static constexpr bool kPlain = std::is_trivial_v<T>;

    static T* allocate(int n) {
        if constexpr (kPlain)
            return static_cast<T*>(std::malloc(sizeof(T) * static_cast<unsigned>(n)));
        else
            return new (std::nothrow) T[static_cast<unsigned>(n)];
    }

    static void release(T* p) {
        if constexpr (kPlain)
            std::free(p);
        else
            delete[] p;
    }

    bool grow() {
        if (m_size > INT_MAX - 10) return false;
        const unsigned newSize = static_cast<unsigned>(m_size) + 10u;
        T* newbase = nullptr;
        if constexpr (kPlain) {
            newbase = static_cast<T*>(std::realloc(m_base, sizeof(T) * newSize));
            if (newbase == nullptr) return false;
        } else {
            newbase = new (std::nothrow) T[newSize];
            if (newbase == nullptr) return false;
            for (int j = 0; j < m_top; ++j) newbase[j] = m_base[j];
            delete[] m_base;
        }
        m_base = newbase;
        m_size += 10;
        if (m_growth != nullptr) m_growth->grew(m_size - 10, m_size, m_top);
        return true;
    }

    T* m_base;
    int m_top;
    int m_size;
    T m_spare{};  // what pop hands back on an empty stack
    StackGrowthObserver* m_growth = nullptr;
};

// Empties a stack that a demonstration uses as scratch when the demonstration
// ends, however it ends: stopped by Ctrl-C it leaves the stack as its normal
// end would.
template <typename T>
class EmptiedOnExit {
   public:
    explicit EmptiedOnExit(SqStack<T>& stack) : stack_(stack) {}
    ~EmptiedOnExit() { stack_.clear(); }
    EmptiedOnExit(const EmptiedOnExit&) = delete;
    EmptiedOnExit& operator=(const EmptiedOnExit&) = delete;

   private:
    SqStack<T>& stack_;
};
