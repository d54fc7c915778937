// The cipher loops and Base64 next to OpenSSL's on the same buffers, at 64 B, 4 KiB and
// 1 MiB. Build with the default preset and run build/bench/crypto/crypto_bench.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "crypto/base64.h"
#include "crypto/encryption_creator.h"
#include "crypto/rc4.h"
#include "crypto/rcx.h"
#include "crypto/three_rcx.h"

namespace velmor {
namespace {

// The benchmarks prepare their input and keys before the timed loop, so what is measured is the
// transform together with the allocation of its result. CountBytes then turns the loop's total
// bytes into throughput and time per byte. The plain RCX loop is first compared with RCX::Encrypt,
// so that its time stands for the same work. The three script benchmarks share one fixture, built
// on first use, and time the whole of DeEncryptCode, then a cipher pass and a Base64 read on their
// own.
constexpr std::string_view kPass = "bench pass phrase of sixty-three printable ASCII characters ok";

// The length is also the seed, so benchmarks of one size work on identical bytes and a rerun
// repeats them.
Bytes RandomBytes(std::size_t n) {
    std::mt19937_64 random(n);
    Bytes bytes(n);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(64)->Arg(4096)->Arg(1 << 20);
}

// Call this after the timed loop, when state.iterations() holds the final count.
void CountBytes(benchmark::State& state, std::size_t perIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * perIteration));
    // kIsRate divides the bytes by the elapsed seconds and kInvert takes the reciprocal. 1,048,576
    // bytes in 1 ms are about 1.05e9 bytes per second, inverted about 0.95e-9 seconds per byte.
    state.counters["ns/byte"] =
        benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The transform as a plain byte-at-a-time loop, with the same contract as RCX::Encrypt:
// a fresh copy of the key box and a new result array.
Bytes ReferenceRcxAsc(const KeyBox& box, const Bytes& data) {
    // The swaps below change the box, so they work on a copy and the caller's box gives the same
    // result on the next call.
    KeyBox s = box;
    Bytes out(data.size());
    unsigned i = 0, j = 0;
    for (std::size_t p = 0; p < data.size(); ++p) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        const unsigned a = data[p];
        const unsigned k = s[(s[i] + s[j]) % 256];
        const unsigned c = a ^ k;
        out[p] = static_cast<std::uint8_t>(c);
        // The entries named by the input byte and the output byte change places, so the box
        // depends on the data as well as on the key. When k is 0, a equals c and the swap does
        // nothing.
        std::swap(s[a], s[c]);
        // Both a + c and the swap are symmetric in input and output, so the same pass also
        // decrypts. With k = 0x0F, 0x41 becomes 0x4E and 0x4E becomes 0x41, and either way j grows
        // by 0x8F.
        j = (j + a + c) % 256;
    }
    return out;
}

void BM_RC4(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    const RC4 rc4(kPass);
    for (auto _ : state)
        benchmark::DoNotOptimize(rc4.Encrypt(data));
    CountBytes(state, data.size());
}

// OpenSSL's RC4 (legacy provider), restarted per call from a keyed context, as our instance
// restarts from its key box. The legacy provider is loaded into a library context of its own.
void BM_OpenSslRC4(benchmark::State& state) {
    // The static makes this run once, although the library may call the benchmark function several
    // times for each size. The context is kept until the process ends.
    static OSSL_LIB_CTX* const legacy = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(context, "legacy");
        // Once a provider has been loaded explicitly, OpenSSL no longer falls back to the default
        // one by itself, so it is loaded by name too.
        OSSL_PROVIDER_load(context, "default");
        return context;
    }();
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(legacy, "RC4", nullptr);
    // The fetch returns null where the legacy provider cannot be loaded. The benchmark is then
    // reported as an error and the others still run.
    if (!cipher) {
        state.SkipWithError("no legacy provider");
        return;
    }
    const Bytes data = RandomBytes(state.range(0));
    EVP_CIPHER_CTX* keyed = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* work = EVP_CIPHER_CTX_new();
    // Keying takes two steps: this call selects the cipher without a key, because the key length
    // has to be set before the key is read. RC4 would otherwise take only the first 16 bytes of
    // kPass.
    EVP_EncryptInit_ex2(keyed, cipher, nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_set_key_length(keyed, static_cast<int>(kPass.size()));
    EVP_EncryptInit_ex2(keyed, nullptr, reinterpret_cast<const unsigned char*>(kPass.data()),
                        nullptr, nullptr);
    for (auto _ : state) {
        // Allocated inside the loop because the project's ciphers return a new array from each
        // call too.
        Bytes out(data.size());
        int length = 0;
        // The copy puts the keystream back to its start. Without it each iteration would carry on
        // where the last one stopped, and the cost of the restart would be missing from the
        // figure.
        EVP_CIPHER_CTX_copy(work, keyed);
        EVP_EncryptUpdate(work, out.data(), &length, data.data(), static_cast<int>(data.size()));
        benchmark::DoNotOptimize(out);
    }
    EVP_CIPHER_CTX_free(work);
    EVP_CIPHER_CTX_free(keyed);
    EVP_CIPHER_free(cipher);
    CountBytes(state, data.size());
}

void BM_RCX_Asc(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    const RCX rcx(kPass);
    for (auto _ : state)
        benchmark::DoNotOptimize(rcx.Encrypt(data, OrderType::Asc));
    CountBytes(state, data.size());
}

void BM_RCX_Desc(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    const RCX rcx(kPass);
    for (auto _ : state)
        benchmark::DoNotOptimize(rcx.Encrypt(data, OrderType::Desc));
    CountBytes(state, data.size());
}

void BM_RCX_ReferenceLoop(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    const RCX rcx(kPass);
    // Checked once, outside the timing. On a mismatch the benchmark is skipped, since a time for
    // different work could not be compared with BM_RCX_Asc.
    if (ReferenceRcxAsc(rcx.keybox(), data) != rcx.Encrypt(data, OrderType::Asc)) {
        state.SkipWithError("the reference loop disagrees with RCX");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceRcxAsc(rcx.keybox(), data));
    CountBytes(state, data.size());
}

void BM_ThreeRCX(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    const ThreeRCX three(kPass);
    for (auto _ : state)
        benchmark::DoNotOptimize(three.Encrypt(data));
    CountBytes(state, data.size());
}

void BM_Base64UrlWrite(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::ToBase64ForUrlString(data));
    CountBytes(state, data.size());
}

void BM_OpenSslEncodeBlock(benchmark::State& state) {
    const Bytes data = RandomBytes(state.range(0));
    for (auto _ : state) {
        // Four characters for each started group of three bytes, and one more for the NUL that
        // EVP_EncodeBlock appends: 64 bytes need 22 * 4 + 1 = 89.
        std::string out((data.size() + 2) / 3 * 4 + 1, '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                        static_cast<int>(data.size()));
        benchmark::DoNotOptimize(out);
    }
    CountBytes(state, data.size());
}

// Reading is counted in bytes of text read.
void BM_Base64LenientRead(benchmark::State& state) {
    const std::string text = Base64::ToBase64ForUrlString(RandomBytes(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::FromBase64ForUrlString(text));
    CountBytes(state, text.size());
}

void BM_OpenSslDecodeBlock(benchmark::State& state) {
    // EVP_DecodeBlock reads the standard alphabet in whole groups of four, hence ToBase64String
    // here and not the URL form.
    const std::string text = Base64::ToBase64String(RandomBytes(state.range(0)));
    for (auto _ : state) {
        // EVP_DecodeBlock writes zero bytes in place of padding, so the buffer has room for them:
        // 64 bytes encoded as 88 characters need 66.
        Bytes out(text.size() / 4 * 3);
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
        benchmark::DoNotOptimize(out);
    }
    CountBytes(state, text.size());
}

// A script of 1 MiB of UTF-8: Lua-like lines with some multi-byte characters.
std::string Script() {
    const std::string line = "local t = { name = \"名前\", hp = 100, text = \"Größe\" } -- x\n";
    std::string script;
    while (script.size() + line.size() <= (1 << 20))
        script += line;
    // Only whole lines are appended above, so no multi-byte character is cut. Spaces fill the rest
    // to exactly 1 MiB.
    script.append((1 << 20) - script.size(), ' ');
    return script;
}

struct ScriptFixture {
    std::string plain = Script();
    std::string secret;
    Bytes secretBytes;

    ScriptFixture() {
        // The phrase has to be set before the first GetEncryptBytes. It is the one
        // BM_DeEncryptCode_1MiB_RcxPassAlone gives to its own RCX.
        EncryptionCreator::SetPassPhrase(kPass);
        secret = EncryptionCreator::GetEncryptBytes(plain);
        // The cipher's bytes without their Base64 form, so that the cipher pass can be timed
        // without the read.
        secretBytes = Base64::FromBase64ForUrlString(secret);
        if (EncryptionCreator::DeEncryptCode(secret) != plain) {
            throw std::logic_error("the script does not survive the cipher");
        }
    }
};

// Built on the first call, which the benchmarks make before their timed loop. A run that filters
// them out does not pay for it.
const ScriptFixture& Fixture() {
    static const ScriptFixture fixture;
    return fixture;
}

void BM_DeEncryptCode_1MiB(benchmark::State& state) {
    const ScriptFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncryptionCreator::DeEncryptCode(f.secret));
    CountBytes(state, f.plain.size());
}

void BM_DeEncryptCode_1MiB_RcxPassAlone(benchmark::State& state) {
    const ScriptFixture& f = Fixture();
    const RCX rcx(kPass);
    for (auto _ : state)
        benchmark::DoNotOptimize(rcx.Encrypt(f.secretBytes, OrderType::Asc));
    // Divided by the plain size, as in the other two script benchmarks, so the time per byte of
    // this pass can be set directly against that of the whole DeEncryptCode.
    CountBytes(state, f.plain.size());
}

void BM_DeEncryptCode_1MiB_ReadPassAlone(benchmark::State& state) {
    const ScriptFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::FromBase64ForUrlString(f.secret));
    CountBytes(state, f.plain.size());
}

BENCHMARK(BM_RC4)->Apply(Sizes);
BENCHMARK(BM_OpenSslRC4)->Apply(Sizes);
BENCHMARK(BM_RCX_Asc)->Apply(Sizes);
BENCHMARK(BM_RCX_Desc)->Apply(Sizes);
BENCHMARK(BM_RCX_ReferenceLoop)->Apply(Sizes);
BENCHMARK(BM_ThreeRCX)->Apply(Sizes);
BENCHMARK(BM_Base64UrlWrite)->Apply(Sizes);
BENCHMARK(BM_OpenSslEncodeBlock)->Apply(Sizes);
BENCHMARK(BM_Base64LenientRead)->Apply(Sizes);
BENCHMARK(BM_OpenSslDecodeBlock)->Apply(Sizes);
BENCHMARK(BM_DeEncryptCode_1MiB);
BENCHMARK(BM_DeEncryptCode_1MiB_RcxPassAlone);
BENCHMARK(BM_DeEncryptCode_1MiB_ReadPassAlone);

}  // namespace
}  // namespace velmor

BENCHMARK_MAIN();
