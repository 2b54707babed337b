#pragma once

#include <fftw3.h>

#include <cstddef>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

// FFTW's planner keeps process-wide state and is not thread-safe, and simulations are built and run on several
// threads at once: every plan is made and destroyed under this lock. Executing a plan needs none.
inline std::mutex& FftwPlannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// An array from fftwf_malloc, aligned the way FFTW's fast paths want it. T is float or fftwf_complex.
template <typename T> class FftwBuffer
{
public:
    explicit FftwBuffer(std::size_t count) : data(static_cast<T*>(fftwf_malloc(sizeof(T) * count)))
    {
        if (!data)
            throw std::bad_alloc();
    }
    ~FftwBuffer() { fftwf_free(data); }
    FftwBuffer(const FftwBuffer&) = delete;
    FftwBuffer& operator=(const FftwBuffer&) = delete;

    T* get() const { return data; }

private:
    T* data;
};

// A two-dimensional single-precision transform between a real array of rows x columns and its half spectrum of
// rows x (columns / 2 + 1). Planning overwrites both arrays.
class FftwPlan
{
public:
    FftwPlan() = default;
    FftwPlan(FftwPlan&& other) noexcept : plan(std::exchange(other.plan, nullptr)) {}
    FftwPlan& operator=(FftwPlan&& other) noexcept
    {
        std::swap(plan, other.plan);
        return *this;
    }
    FftwPlan(const FftwPlan&) = delete;
    FftwPlan& operator=(const FftwPlan&) = delete;
    ~FftwPlan()
    {
        if (plan) {
            std::lock_guard<std::mutex> lock(FftwPlannerMutex());
            fftwf_destroy_plan(plan);
        }
    }

    static FftwPlan RealToComplex(int rows, int columns, float* in, fftwf_complex* out, unsigned flags)
    {
        std::lock_guard<std::mutex> lock(FftwPlannerMutex());
        return FftwPlan(fftwf_plan_dft_r2c_2d(rows, columns, in, out, flags));
    }

    static FftwPlan ComplexToReal(int rows, int columns, fftwf_complex* in, float* out, unsigned flags)
    {
        std::lock_guard<std::mutex> lock(FftwPlannerMutex());
        return FftwPlan(fftwf_plan_dft_c2r_2d(rows, columns, in, out, flags));
    }

    void Execute() const { fftwf_execute(plan); }

private:
    explicit FftwPlan(fftwf_plan plan) : plan(plan)
    {
        if (!plan)
            throw std::runtime_error("FFTW could not plan a transform");
    }

    fftwf_plan plan = nullptr;
};
