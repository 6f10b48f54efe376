// Integrator and solver state images: framing, sizes, refused images and a restored integration.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESBand.h"
#include "MERIDO_LESDense.h"
#include "MERIDO_Serialization.h"

#include "MERIDO_TestModels.h"

using namespace MERIDO;
using namespace MERIDOTest;

namespace {

/*! One integrator with its solver, integrating a heat rod. */
struct RodRun {
	// The tolerances are set before init, and init must run before any step or deserialize. The
	// solver is handed over as a raw pointer and stays owned by this struct.
	explicit RodRun(bool band) : model(20) {
		if (band)
			les.reset(new LESBand(1, 1));
		else
			les.reset(new LESDense);
		integrator.relTol = 1e-7;
		integrator.absTol = 1e-9;
		integrator.init(&model, 0, model.y0(), les.get(), nullptr, nullptr);
	}
	// Whole integrator steps are taken, so the time reached is usually somewhat beyond t. A failed
	// assertion leaves only this helper, not the calling test.
	void stepTo(double t) {
		while (integrator.t() < t)
			ASSERT_EQ(integrator.step(), 1);
	}
	/*! Integrator image followed by the solver image. */
	std::vector<char> image() const {
		// Both sizes are needed up front because serialize writes into memory supplied by the
		// caller. Each call moves p past its own part, so the solver image follows without a gap,
		// and the final pointer check shows that the announced sizes match the bytes written.
		std::vector<char> buffer(integrator.serializationSize() + les->serializationSize());
		void * p = buffer.data();
		integrator.serialize(p);
		les->serialize(p);
		EXPECT_EQ(static_cast<char *>(p), buffer.data() + buffer.size());
		return buffer;
	}
	HeatRodModel					model;
	std::unique_ptr<LESInterface>	les;
	IntegratorSundialsCVODE			integrator;
};

} // namespace


TEST(StateImage, VectorForm) {
	std::vector<unsigned char> buffer(32);
	void * p = buffer.data();
	double v[3] = { 1.5, -2, 3 };
	Serialization w(Serialization::Write, p);
	w.vector(v, 3);
	EXPECT_EQ(w.bytes(), 32u);
	EXPECT_EQ(static_cast<unsigned char *>(p), buffer.data() + 32);
	// The block starts with the element count as 8 little-endian bytes, followed by the values: 8
	// + 3*8 = 32 bytes.
	const unsigned char n3[8] = { 3, 0, 0, 0, 0, 0, 0, 0 };
	EXPECT_EQ(std::memcmp(buffer.data(), n3, 8), 0);

	// read back; a vector of another length and a truncated block are refused
	double r[3];
	// Reading advances the pointer as writing does, so q is set back to the start before each
	// attempt. The third argument marks the end of the readable bytes.
	void * q = buffer.data();
	Serialization(Serialization::Read, q, buffer.data() + 32).vector(r, 3);
	EXPECT_EQ(r[1], -2.0);
	double r2[2];
	q = buffer.data();
	EXPECT_THROW(Serialization(Serialization::Read, q, buffer.data() + 32).vector(r2, 2), ZUL::Exception);
	q = buffer.data();
	// One byte short of the 32 needed for three values.
	EXPECT_THROW(Serialization(Serialization::Read, q, buffer.data() + 31).vector(r, 3), ZUL::Exception);
}


TEST(StateImage, FramingAndSizes) {
	for (bool band : { false, true }) {
		RodRun run(band);
		run.stepTo(3600);
		std::vector<char> image = run.image();
		// Four magic bytes, then format version 2 as a little-endian 32-bit number.
		const unsigned char head[8] = { 0x32, 0x49, 0x4D, 0x46, 2, 0, 0, 0 };
		EXPECT_EQ(std::memcmp(image.data(), head, 8), 0);
		// magic, version, order, last step, 6 counters, y (N + 20 values), t, dt
		EXPECT_EQ(run.integrator.serializationSize(), 4u + 4 + 4 + 8 + 6*8 + 8 + 20*8 + 8 + 8);
		// n, kind, (three bandwidths), flag, matrix (L + values), two counters
		const std::size_t matrixValues = band ? 20*(1 + 2 + 1) : 20*20;
		// The dense image takes 3228 bytes for its 400 values, the band image 680 bytes for 80
		// values plus the three bandwidths.
		EXPECT_EQ(run.les->serializationSize(), 4u + 4 + (band ? 12 : 0) + 4 + 8 + 8*matrixValues + 8);
	}
}


TEST(StateImage, RestoredIntegrationAgreesWithUninterruptedOne) {
	for (bool band : { false, true }) {
		SCOPED_TRACE(band ? "band" : "dense");
		RodRun original(band);
		original.stepTo(20000);
		const double tSaved = original.integrator.t();
		const long stepsSaved = original.integrator.numSteps();
		std::vector<char> image = original.image();
		// The state is copied because the original integrator goes on stepping, and the memory
		// behind y_out may then hold other values.
		std::vector<double> ySaved(original.integrator.y_out(tSaved), original.integrator.y_out(tSaved) + 20);
		original.stepTo(original.model.tEnd());
		const double * yOriginal = original.integrator.y_out(original.model.tEnd());

		// a new integrator, restored and continued
		RodRun restored(band);
		// One pointer runs through both images, so they must be read in the order in which image()
		// wrote them.
		void * p = image.data();
		restored.integrator.deserialize(p);
		restored.les->deserialize(p);
		EXPECT_EQ(static_cast<char *>(p), image.data() + image.size());
		EXPECT_EQ(restored.integrator.t(), tSaved);
		EXPECT_EQ(restored.integrator.numSteps(), stepsSaved);
		// Right after restoring, the state must match exactly; a tolerance is allowed only for the
		// results at the end time.
		EXPECT_EQ(std::vector<double>(restored.integrator.y_out(tSaved), restored.integrator.y_out(tSaved) + 20), ySaved);
		restored.stepTo(restored.model.tEnd());
		// The step counter continues from the saved value instead of starting at zero.
		EXPECT_GT(restored.integrator.numSteps(), stepsSaved);
		const double * yRestored = restored.integrator.y_out(restored.model.tEnd());
		for (unsigned int i = 0; i < 20; ++i)
			EXPECT_NEAR(yRestored[i], yOriginal[i], 1e-6);
		EXPECT_LT(restored.model.maxError(restored.model.tEnd(), yRestored), 2e-7);
	}
}


TEST(StateImage, ForeignImagesAreRefused) {
	RodRun run(false);
	run.stepTo(3600);
	std::vector<char> good = run.image();
	RodRun target(false);
	// The target stands at a different time than the image, so a partly applied image would show
	// up in t().
	target.stepTo(100);
	const double tBefore = target.integrator.t();

	// A value of 0 in available selects the call without a size limit; otherwise it is the number
	// of bytes the reader may use. 100 bytes are fewer than the 252 of a full integrator image.
	struct { const char * name; std::function<void(std::vector<char> &)> damage; std::size_t available; } cases[] = {
		{ "magic", [](std::vector<char> & b) { b[0] = 'X'; }, 0 },
		{ "version", [](std::vector<char> & b) { b[4] = 1; }, 0 },
		{ "truncated", [](std::vector<char> &) {}, 100 },
	};
	for (auto & c : cases) {
		SCOPED_TRACE(c.name);
		// Every case damages its own copy, so the good image stays intact for the size checks at
		// the end.
		std::vector<char> image = good;
		c.damage(image);
		void * p = image.data();
		if (c.available > 0)
			EXPECT_THROW(target.integrator.deserialize(p, c.available), ZUL::Exception);
		else
			EXPECT_THROW(target.integrator.deserialize(p), ZUL::Exception);
		// nothing taken over, the pointer stays
		EXPECT_EQ(p, static_cast<void *>(image.data()));
		EXPECT_EQ(target.integrator.t(), tBefore);
	}
	// The refused images must leave the integrator able to go on stepping.
	ASSERT_EQ(target.integrator.step(), 1);

	// an image of a model with another size
	HeatRodModel small(10);
	LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.init(&small, 0, small.y0(), &les, nullptr, nullptr);
	void * p = good.data();
	// The image holds 20 states, while this integrator was initialized for 10.
	EXPECT_THROW(integrator.deserialize(p), ZUL::Exception);
	// The solver image begins right behind the integrator's, so its offset is the size of the
	// integrator that wrote it.
	p = good.data() + run.integrator.serializationSize();
	EXPECT_THROW(les.deserialize(p), ZUL::Exception);
}
