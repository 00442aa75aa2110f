#pragma once
// The owning list behind every collection of the document models: items are created by New,
// appended, reached by a 0-based index and freed with the list (or when cleared or deleted).
#include "doda/common/DODaException.h"

#include <QString>

#include <memory>
#include <vector>

namespace doda {

template <class TItem>
class TDODaObjectList {
public:
    TDODaObjectList() = default;
    TDODaObjectList(const TDODaObjectList&) = delete;
    TDODaObjectList& operator=(const TDODaObjectList&) = delete;

    // Raises "Índice da lista fora dos limites (n)" outside 0..Count-1.
    TItem* GetItem(int indice) const
    {
        if (indice < 0 || indice >= Count())
            throw EDODaException(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
        return FItens[static_cast<size_t>(indice)].get();
    }
    TItem* operator[](int indice) const { return GetItem(indice); }
    // A new empty item (built by its own constructor), appended and returned.
    TItem* New()
    {
        FItens.push_back(std::make_unique<TItem>());
        return FItens.back().get();
    }
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }
    void Delete(int indice)
    {
        GetItem(indice);
        FItens.erase(FItens.begin() + indice);
    }

    class const_iterator {
    public:
        using Base = typename std::vector<std::unique_ptr<TItem>>::const_iterator;
        explicit const_iterator(Base it) : m_it(it) {}
        TItem* operator*() const { return m_it->get(); }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }

    private:
        Base m_it;
    };
    const_iterator begin() const { return const_iterator(FItens.begin()); }
    const_iterator end() const { return const_iterator(FItens.end()); }

private:
    std::vector<std::unique_ptr<TItem>> FItens;
};

// An object owned by its holder for the holder's whole life: created with it, never empty, never
// replaced, freed with it.
template <class T>
using TOwned = const std::unique_ptr<T>;

} // namespace doda
