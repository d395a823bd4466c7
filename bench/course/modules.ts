// Entry of the course benchmark bundle: everything whose load builds the route,
// the paved grid and the course edges, and the builders to time them warm.
export { route } from "../../apps/web/src/avtodrom/route/route.ts";
export { buildRoute } from "../../apps/web/src/avtodrom/route/build.ts";
export { routePlan, startPose } from "../../apps/web/src/avtodrom/route/plan.ts";
export { groundPiece } from "../../apps/web/src/avtodrom/course/course.ts";
export { onPaved, pavedLookup } from "../../apps/web/src/avtodrom/course/paved.ts";
export { buildCourseEdges, courseEdges } from "../../apps/web/src/avtodrom/course/edges.ts";
export { onPiece } from "../../apps/web/src/avtodrom/course/geometry.ts";
export { measure } from "./measure.ts";
